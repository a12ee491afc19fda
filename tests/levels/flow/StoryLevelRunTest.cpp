// The story levels after the first, fought through with the keyboard to their end flags: from the
// level map on the data folder of a player who has finished the levels before, and through CONTINUE.

#include <gtest/gtest.h>

#include "HeadlessRoad.hpp"

namespace {

class StoryLevelRunTest : public flowtest::HeadlessRoad {};

TEST_F(StoryLevelRunTest, LevelTwoFromTheMapIsPlayedToItsFlag) {
    {
        engine::LogCapture log;
        ASSERT_EQ(Run("main_road.txt", 7200), 0);
        ASSERT_EQ(log.Count("Set level unlocked sucessfully: 1100000000000000000000000"), 1) << "level 1 done";
    }
    engine::LogCapture log;
    ASSERT_EQ(Run("level_2.txt", 1800), 0);
    // The record read at sign-in has renumbered the map's list; its second button still loads "Level 2".
    EXPECT_TRUE(log.Contains("LevelUnlockedString is 1100000000000000000000000"));
    EXPECT_TRUE(log.Contains("Clicked on button [Level 2]"));
    EXPECT_TRUE(log.Contains("[LevelLoader] Loaded Level 2"));
    EXPECT_TRUE(log.Contains("Created 'EnergyShield' Emblem.")) << "the emblem on the high meadow";
    EXPECT_EQ(log.Count("Enemy Died"), 1) << "the first bug was punched out where it met the run";
    EXPECT_EQ(log.Count("Set level completed sucessfully: 3300000000000000000000000"), 1) << "the flag was reached";
    EXPECT_EQ(log.Count("Set level unlocked sucessfully: 1110000000000000000000000"), 1);
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.severity, engine::LogSeverity::Warning) << line.text;
        EXPECT_NE(line.severity, engine::LogSeverity::Error) << line.text;
    }
}

// CONTINUE on level 1's victory screen: level 2 starts while level 1 is still being unloaded,
// and its emblem is for its own player.
TEST_F(StoryLevelRunTest, LevelTwoFollowsLevelOneThroughContinue) {
    engine::LogCapture log;
    ASSERT_EQ(Run("levels_1_2_continue.txt", 3000), 0);
    EXPECT_TRUE(log.Contains("[LevelLoader] Unloading Level 1"));
    EXPECT_TRUE(log.Contains("[LevelLoader] Loaded Level 2"));
    EXPECT_TRUE(log.Contains("Created 'EnergyShield' Emblem."));
    EXPECT_EQ(log.Count("Enemy Died"), 3) << "level 1's two slimes and level 2's first bug";
    EXPECT_EQ(log.Count("Set level completed sucessfully: 3300000000000000000000000"), 1);
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.severity, engine::LogSeverity::Warning) << line.text;
        EXPECT_NE(line.severity, engine::LogSeverity::Error) << line.text;
    }
}

} // namespace
