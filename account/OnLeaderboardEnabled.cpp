/*
 * Fills the leaderboard rows from two independent backend requests, sent each time the panel is
 * enabled with a backend installed. Answers pass through WhileAlive to the handlers, which write
 * labels through ShowRow and SetLabel. Neither request waits for the other, so the handlers keep
 * to separate rows and may run in either order.
 */
#include "account/OnLeaderboardEnabled.hpp"

#include <string>

#include "engine/Debug.hpp"
#include "engine/MainThread.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Text.hpp"
#include "platform/backend/BackendClient.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<OnLeaderboardEnabled>("OnLeaderboardEnabled")
                              .Field("PlayersRankNames", &OnLeaderboardEnabled::PlayersRankNames)
                              .Field("PlayersRanksKills", &OnLeaderboardEnabled::PlayersRanksKills)
                              .Field("PlayersPositionPlaces", &OnLeaderboardEnabled::PlayersPositionPlaces)
                              .Field("MyOwnRankPosition", &OnLeaderboardEnabled::MyOwnRankPosition);

void SetLabel(const std::vector<engine::Ref<engine::Text>>& labels, int row, const std::string& text) {
    // A row without a label is skipped, so a panel with fewer labels in one list still fills the
    // other lists.
    if (row < 0 || row >= static_cast<int>(labels.size())) return;
    if (engine::Text* label = labels[row].Get()) label->SetText(text);
}

// Runs the handler while the panel lives; answers may come after it closed.
template <class Value>
auto WhileAlive(OnLeaderboardEnabled* panel, void (OnLeaderboardEnabled::*handler)(const Value&)) {
    // Captures a Ref instead of the raw pointer, so the panel is looked up again when the answer
    // arrives.
    return [self = engine::Ref<OnLeaderboardEnabled>(panel), handler](const Value& value) {
        if (OnLeaderboardEnabled* alive = self.Get()) (alive->*handler)(value);
    };
}
} // namespace

void OnLeaderboardEnabled::OnEnable() {
    auto onTopError = WhileAlive(this, &OnLeaderboardEnabled::OnFailedGetLeaderBoard);
    auto onOwnError = WhileAlive(this, &OnLeaderboardEnabled::OnGetLeaderboardAroundPlayerFailed);
    platform::IBackendClient* backend = platform::BackendClient::Current();
    if (!backend) {
        // Reported like an offline request, after this call.
        const platform::BackendError error(platform::BackendErrorCode::StoreUnavailable,
                                           "No backend client is installed.");
        // Both the handler and the error are copied into the posted task, because these locals are
        // gone by the time it runs.
        engine::MainThread::Post([onTopError, error] { onTopError(error); });
        return;
    }
    platform::GetLeaderboardRequest top;
    top.statisticName = StatisticName;
    // Positions count from 0, so this start with TopRows asks for places 1 to 4.
    top.startPosition = 0;
    top.maxResultsCount = TopRows;
    backend->GetLeaderboard(top, WhileAlive(this, &OnLeaderboardEnabled::OnGetLeaderBoard), onTopError);

    platform::GetLeaderboardAroundPlayerRequest own;
    own.statisticName = StatisticName;
    // One entry is enough, since the handler reads just the first and takes it as the player's
    // own.
    own.maxResultsCount = 1;
    backend->GetLeaderboardAroundPlayer(
        own, WhileAlive(this, &OnLeaderboardEnabled::OnGetLeaderboardAroundPlayerResult), onOwnError);
}

void OnLeaderboardEnabled::ShowRow(int row, const platform::LeaderboardEntry& entry) {
    // The backend's position is zero-based: an entry at Position 0 is shown as "1".
    SetLabel(PlayersPositionPlaces, row, std::to_string(entry.Position + 1));
    SetLabel(PlayersRankNames, row, entry.DisplayName);
    SetLabel(PlayersRanksKills, row, std::to_string(entry.StatValue));
}

void OnLeaderboardEnabled::OnGetLeaderBoard(const platform::GetLeaderboardResult& result) {
    // Row 4 is the player's own: the top list never reaches it.
    int row = 0;
    for (const platform::LeaderboardEntry& entry : result.leaderboard) {
        // Holds even if the answer has more entries than were asked for. With only two entries,
        // rows 2 and 3 keep their earlier text.
        if (row >= TopRows) break;
        ShowRow(row, entry);
        engine::Debug::Log("Player Name " + entry.DisplayName + " score " + std::to_string(entry.StatValue) +
                           std::to_string(entry.Position));
        ++row;
    }
}

void OnLeaderboardEnabled::OnGetLeaderboardAroundPlayerResult(
    const platform::GetLeaderboardAroundPlayerResult& result) {
    // Calling front() on an empty list is undefined, so an empty answer leaves the player's row
    // unchanged.
    if (result.leaderboard.empty()) return;
    const platform::LeaderboardEntry& own = result.leaderboard.front();
    engine::Debug::Log("my rank is " + std::to_string(own.Position));
    ShowRow(PlayerRow, own);
}

void OnLeaderboardEnabled::OnFailedGetLeaderBoard(const platform::BackendError& err) {
    engine::Debug::Log("error on gettting leader board " + err.errorMessage);
}

void OnLeaderboardEnabled::OnGetLeaderboardAroundPlayerFailed(const platform::BackendError& err) {
    engine::Debug::Log("error on gettting leader board " + err.errorMessage);
}

} // namespace Tallowick::Wrenfall
