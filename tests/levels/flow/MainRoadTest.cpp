/*
 * Plays named scripts through the game with Run and judges each run by its return value, its log
 * and, in one place, a file it left under root_. The first test makes two runs in a fixed order,
 * because the second must log the progress strings that the first one saved. The other test makes
 * a single run through the menu windows.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "HeadlessRoad.hpp"

namespace {

class MainRoadTest : public flowtest::HeadlessRoad {};

TEST_F(MainRoadTest, ANewPlayerReachesTheFlagAndTheNextStartReadsTheProgressBack) {
    {
        // The inner block gives this run its own capture. The later capture starts after this run
        // has ended, so a line found there must come from the second run.
        engine::LogCapture log;
        ASSERT_EQ(Run("main_road.txt", 7200), 0);
        EXPECT_TRUE(log.Contains("Loads Now")) << "the splash handed over";
        EXPECT_TRUE(log.Contains("welcome back Wren")) << "the new player took a name";
        EXPECT_TRUE(log.Contains("[LevelLoader] Loaded Level 1"));
        EXPECT_TRUE(log.Contains("On Destory got called! to Save data")) << "the flag was reached";
        EXPECT_EQ(log.Count("Enemy Died"), 2) << "both slimes were punched out on the way";
        EXPECT_EQ(log.Count("gained coin count is 12"), 1)
            << "every coin, the one over the gap and the one on the wall too";
        // Counted, because a save made twice would still satisfy Contains. Level 1 is the first
        // character and level 2 the second, so the unlock string below has both set.
        EXPECT_EQ(log.Count("Set level completed sucessfully: 3000000000000000000000000"), 1);
        EXPECT_EQ(log.Count("Set level unlocked sucessfully: 1100000000000000000000000"), 1);
        for (const auto& line : log.Lines()) {
            EXPECT_NE(line.severity, engine::LogSeverity::Warning) << line.text;
            EXPECT_NE(line.severity, engine::LogSeverity::Error) << line.text;
        }
        std::ifstream events(root_ / "data" / "analytics.jsonl");
        // The extra brackets round the first iterator keep this from being parsed as a function
        // declaration. If the file cannot be opened the string is empty and the search below
        // fails.
        const std::string recorded((std::istreambuf_iterator<char>(events)), std::istreambuf_iterator<char>());
        EXPECT_NE(recorded.find("\"LevelComplete\""), std::string::npos) << "the end flag's tracker reported";
    }
    engine::LogCapture log;
    ASSERT_EQ(Run("main_road_return.txt", 900), 0);
    EXPECT_TRUE(log.Contains("LevelUnlockedString is 1100000000000000000000000"));
    EXPECT_TRUE(log.Contains("LevelCompletedString is 3000000000000000000000000"));
    EXPECT_TRUE(log.Contains("Unlocked Level 2")) << "the map opens level 2";
}

// The account windows of the main menu: the policy a new player must accept
// first, then store, adverts (one watched to its end pays its gems), leaderboard,
// high scores and survey, each opened and closed again.
TEST_F(MainRoadTest, ANewPlayerAcceptsThePolicyAndUsesTheAccountWindows) {
    engine::LogCapture log;
    ASSERT_EQ(Run("main_menu_panels.txt", 1110), 0);
    EXPECT_TRUE(log.Contains("New Day")) << "the adverts window opened";
    EXPECT_EQ(log.Count("Reward player Gems"), 1);
    EXPECT_TRUE(log.Contains("Adding 2 Gems to the Player."));
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.severity, engine::LogSeverity::Error) << line.text;
    }
}

} // namespace
