// Level 4 from the fourth button of the level map: the player has finished level 1 on the road
// and the backend record says the first three are done, as after a player's run through them.
// The shell bug on the way is slammed twice; the arena shuts its doors on the player, who
// beats both waves (the punch, the slam and the gun, under the instant kill emblem at the
// door) before the way to the flag opens.

#include <gtest/gtest.h>

#include "HeadlessRoad.hpp"
#include "StoredProgress.hpp"

namespace {

class Level4RunTest : public flowtest::HeadlessRoad {
protected:
    // Level 1 played on the road, and the record of the first three levels done.
    void ReachLevelFour() {
        {
            engine::LogCapture log;
            ASSERT_EQ(Run("main_road.txt", 7200), 0);
            ASSERT_EQ(log.Count("Set level unlocked sucessfully: 1100000000000000000000000"), 1) << "level 1 done";
        }
        flowtest::WriteStoredProgress(root_ / "data", "3330000000000000000000000", "1111000000000000000000000");
    }
};

TEST_F(Level4RunTest, TheFourthButtonLoadsLevelFourAndItsArenaIsFoughtThroughToTheFlag) {
    ASSERT_NO_FATAL_FAILURE(ReachLevelFour());
    engine::LogCapture log;
    ASSERT_EQ(Run("level_4.txt", 2750), 0);
    EXPECT_TRUE(log.Contains("LevelUnlockedString is 1111000000000000000000000"));
    EXPECT_TRUE(log.Contains("Clicked on button [Level 4]"));
    EXPECT_TRUE(log.Contains("[LevelLoader] Loaded Level 4"));
    EXPECT_FALSE(log.Contains("pit trigger activated!"))
        << "the crumbling cover holds a running player; the other pits are jumped";
    EXPECT_TRUE(log.Contains("Created 'Brawler' Emblem.")) << "the emblem before the rhino";
    EXPECT_EQ(log.Count("Created 'TEMPLATE_EMBLEM' Emblem."), 2) << "instant kill and sleeping";
    EXPECT_EQ(log.Count("Ending Wave"), 2) << "the arena's two waves were beaten";
    EXPECT_EQ(log.Count("Enemy Died"), 5)
        << "the shell bug on the way, and in the arena a slime and a rhino, then an Ugly and a rhino";
    EXPECT_GT(log.Count("damage other enemy with amount"), 0) << "the punch";
    EXPECT_GT(log.Count("IS SLAMMING!"), 0) << "the slam";
    EXPECT_GT(log.Count("Collide"), 0) << "the enemies' shots";
    EXPECT_EQ(log.Count("Death animation"), 0) << "the player comes through alive";
    EXPECT_EQ(log.Count("Set level completed sucessfully: 3333000000000000000000000"), 1) << "the flag was reached";
    EXPECT_EQ(log.Count("Set level unlocked sucessfully: 1111100000000000000000000"), 1);
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.severity, engine::LogSeverity::Warning) << line.text;
        EXPECT_NE(line.severity, engine::LogSeverity::Error) << line.text;
    }
}

TEST_F(Level4RunTest, TheArenaDoorsHoldAPlayerWhoRunsThroughWithoutFighting) {
    ASSERT_NO_FATAL_FAILURE(ReachLevelFour());
    engine::LogCapture log;
    ASSERT_EQ(Run("level_4_unfought.txt", 2750), 0);
    EXPECT_TRUE(log.Contains("[LevelLoader] Loaded Level 4"));
    EXPECT_EQ(log.Count("Ending Wave"), 0) << "the first wave still stands";
    EXPECT_FALSE(log.Contains("Set level completed sucessfully")) << "the exit door holds the player";
}

} // namespace
