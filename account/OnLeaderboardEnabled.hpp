#pragma once
// The leaderboard panel: each time it is shown it asks the backend for the
// top four of the "Score" statistic (rows 0 to 3) and the signed-in player's
// own entry (row 4). Failed requests log and leave the rows as they were.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "platform/backend/BackendError.hpp"
#include "platform/backend/BackendRequests.hpp"

namespace engine {
class Text;
}

namespace Tallowick::Wrenfall {

class OnLeaderboardEnabled : public engine::Behaviour {
public:
    static constexpr const char* StatisticName = "Score";
    static constexpr int TopRows = 4;
    static constexpr int PlayerRow = 4;

    // Name, score and rank labels of rows 0 to 4.
    std::vector<engine::Ref<engine::Text>> PlayersRankNames;
    std::vector<engine::Ref<engine::Text>> PlayersRanksKills;
    std::vector<engine::Ref<engine::Text>> PlayersPositionPlaces;
    engine::Ref<engine::Text> MyOwnRankPosition;

    void OnEnable() override;

    void OnGetLeaderBoard(const platform::GetLeaderboardResult& result);
    void OnGetLeaderboardAroundPlayerResult(const platform::GetLeaderboardAroundPlayerResult& result);
    void OnFailedGetLeaderBoard(const platform::BackendError& err);
    void OnGetLeaderboardAroundPlayerFailed(const platform::BackendError& err);

private:
    void ShowRow(int row, const platform::LeaderboardEntry& entry);
};

} // namespace Tallowick::Wrenfall
