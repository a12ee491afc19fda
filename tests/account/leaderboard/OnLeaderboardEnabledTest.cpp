// The leaderboard panel: the top list fills rows 0 to 3 (never the player's
// row 4), the player's own entry fills row 4 with rank = position + 1, and a
// failed request leaves the rows as they were.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/OnLeaderboardEnabled.hpp"
#include "account/record/AccountFixture.hpp"
#include "engine/ui/Text.hpp"

namespace account_test {
namespace {

using Tallowick::Wrenfall::OnLeaderboardEnabled;

// Backend results must be set before Show, because showing the panel sends both requests and the
// frame that follows delivers the answers.
class OnLeaderboardEnabledTest : public AccountFixture {
protected:
    // A hidden panel with five rows of labels reading "old".
    OnLeaderboardEnabled* CreatePanel() {
        engine::GameObject* object = Create("LeaderboardPanel");
        // Hidden before the component is added, so adding it does not yet count as showing the
        // panel and no request goes out until Show.
        object->SetActive(false);
        auto* panel = object->AddComponent<OnLeaderboardEnabled>();
        // Each list receives its own five labels, one per row, so the same index addresses one row
        // in all three lists.
        for (auto* labels : {&panel->PlayersRankNames, &panel->PlayersRanksKills, &panel->PlayersPositionPlaces}) {
            for (int row = 0; row < 5; ++row) {
                auto* label = Create("Label")->AddComponent<engine::Text>();
                label->text = "old";
                labels->emplace_back(label);
            }
        }
        return panel;
    }

    // The order is place, name, score, which is how the expected triples below are written.
    static std::vector<std::string> Row(const OnLeaderboardEnabled& panel, int row) {
        return {panel.PlayersPositionPlaces[row]->text, panel.PlayersRankNames[row]->text,
                panel.PlayersRanksKills[row]->text};
    }

    // The position counts from zero as the backend sends it, so Entry(0, ...) is expected to show
    // as place "1".
    static platform::LeaderboardEntry Entry(int position, const std::string& name, int score) {
        platform::LeaderboardEntry entry;
        entry.Position = position;
        entry.DisplayName = name;
        entry.StatValue = score;
        return entry;
    }

    void Show(OnLeaderboardEnabled& panel) {
        panel.gameObject->SetActive(true);
        Step();
    }
};

TEST_F(OnLeaderboardEnabledTest, TwoEntriesFillTheirRowsAndTheOwnEntryFillsRowFour) {
    backend.SetResult("GetLeaderboard", platform::GetLeaderboardResult{{Entry(0, "Ada", 42), Entry(1, "Bo", 17)}});
    backend.SetResult("GetLeaderboardAroundPlayer", platform::GetLeaderboardAroundPlayerResult{{Entry(0, "Ada", 42)}});
    OnLeaderboardEnabled* panel = CreatePanel();
    Show(*panel);

    const auto& top = backend.LastRequest<platform::GetLeaderboardRequest>("GetLeaderboard");
    EXPECT_EQ(top.statisticName, "Score");
    EXPECT_EQ(top.startPosition, 0);
    // Four results match rows 0 to 3; the player's own request asks for a single entry, the one
    // for row 4.
    EXPECT_EQ(top.maxResultsCount, 4);
    EXPECT_EQ(
        backend.LastRequest<platform::GetLeaderboardAroundPlayerRequest>("GetLeaderboardAroundPlayer").maxResultsCount,
        1);

    EXPECT_EQ(Row(*panel, 0), (std::vector<std::string>{"1", "Ada", "42"}));
    EXPECT_EQ(Row(*panel, 1), (std::vector<std::string>{"2", "Bo", "17"}));
    // Two entries arrived, so rows 2 and 3 must keep their text rather than be blanked.
    EXPECT_EQ(Row(*panel, 2), (std::vector<std::string>{"old", "old", "old"}));
    EXPECT_EQ(Row(*panel, 3), (std::vector<std::string>{"old", "old", "old"}));
    EXPECT_EQ(Row(*panel, 4), (std::vector<std::string>{"1", "Ada", "42"}));
    // The 171 is the score 17 with a 1 written straight after it, not a score of 171.
    EXPECT_TRUE(Log().Contains("Player Name Bo score 171"));
    // The log gives the position as received, 0, while the row shows the rank 1.
    EXPECT_TRUE(Log().Contains("my rank is 0"));
}

TEST_F(OnLeaderboardEnabledTest, AFifthTopEntryNeverOverwritesThePlayersRow) {
    // The backend double answers with five entries although the panel asks for four, so the limit
    // on rows has to hold in the panel itself. Without it, entry E would reach index 4, the
    // player's row.
    backend.SetResult("GetLeaderboard",
                      platform::GetLeaderboardResult{
                          {Entry(0, "A", 9), Entry(1, "B", 8), Entry(2, "C", 7), Entry(3, "D", 6), Entry(4, "E", 5)}});
    backend.SetResult("GetLeaderboardAroundPlayer", platform::GetLeaderboardAroundPlayerResult{{Entry(11, "Me", 1)}});
    OnLeaderboardEnabled* panel = CreatePanel();
    Show(*panel);
    EXPECT_EQ(Row(*panel, 3), (std::vector<std::string>{"4", "D", "6"}));
    // Position 11 becomes place 12. The own entry need not be among the top entries.
    EXPECT_EQ(Row(*panel, 4), (std::vector<std::string>{"12", "Me", "1"}));
}

TEST_F(OnLeaderboardEnabledTest, FailedRequestsLogAndKeepTheRows) {
    backend.FailCall("GetLeaderboard", platform::BackendError(platform::BackendErrorCode::StoreUnavailable, "offline"));
    backend.FailCall("GetLeaderboardAroundPlayer",
                     platform::BackendError(platform::BackendErrorCode::StoreUnavailable, "offline"));
    OnLeaderboardEnabled* panel = CreatePanel();
    Show(*panel);
    // Both requests report failure with the same text, so a count of 2 shows that each one was
    // handled.
    EXPECT_EQ(Log().Count("error on gettting leader board offline"), 2);
    for (int row = 0; row < 5; ++row) EXPECT_EQ(Row(*panel, row), (std::vector<std::string>{"old", "old", "old"}));
}

TEST_F(OnLeaderboardEnabledTest, EachShowAsksAgainAndAnEmptyOwnAnswerChangesNothing) {
    // An answer without entries is a success, not an error, so this takes a different path from
    // the failed requests above; the panel must not read a first entry that is not there.
    backend.SetResult("GetLeaderboardAroundPlayer", platform::GetLeaderboardAroundPlayerResult{});
    OnLeaderboardEnabled* panel = CreatePanel();
    Show(*panel);
    panel->gameObject->SetActive(false);
    // Hiding and showing the same object sends the requests again, which is how the list is
    // refreshed; nothing is kept from the first showing.
    Show(*panel);
    EXPECT_EQ(backend.CountCalls("GetLeaderboard"), 2);
    EXPECT_EQ(Row(*panel, 4), (std::vector<std::string>{"old", "old", "old"}));
}

TEST_F(OnLeaderboardEnabledTest, AnswersAfterThePanelClosedAreDropped) {
    // Holding keeps the answers back until ReleaseAll, which leaves time to remove the panel while
    // its requests are still open.
    backend.SetHolding(true);
    OnLeaderboardEnabled* panel = CreatePanel();
    Show(*panel);
    engine::Object::Destroy(panel->gameObject);
    // Destroy only marks the object; this frame completes the removal, so the answers released
    // next find the panel gone.
    Step();
    backend.ReleaseAll();
    Step();
    EXPECT_FALSE(Log().Contains("Player Name"));
}

} // namespace
} // namespace account_test
