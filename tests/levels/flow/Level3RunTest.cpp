// Level 3 played with the keyboard to its end flag on the data folder of a player who has
// finished levels 1 and 2: from the level map's third button, and through CONTINUE on level 2's
// victory screen, where level 2's player is still there as level 3 starts. The crab and the
// Ugly fight back and are slammed to death on the way; the butterfly is dodged.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "HeadlessRoad.hpp"

namespace {

class Level3RunTest : public flowtest::HeadlessRoad {
protected:
    // Lines with `fragment` from level 3's load on (a run through CONTINUE plays level 2 first).
    static int CountInLevelThree(const engine::LogCapture& log, std::string_view fragment) {
        int count = 0;
        bool inLevel = false;
        for (const std::string& text : log.Texts()) {
            inLevel = inLevel || text.find("[LevelLoader] Loaded Level 3") != std::string::npos;
            if (inLevel && text.find(fragment) != std::string::npos) ++count;
        }
        return count;
    }
    // What a run through level 3 shows, whichever way it was reached.
    static void ExpectLevelThreePlayed(const engine::LogCapture& log) {
        EXPECT_TRUE(log.Contains("[LevelLoader] Loaded Level 3"));
        EXPECT_TRUE(log.Contains("Pop panel up!")) << "the lever's tutorial pop-up";
        EXPECT_TRUE(log.Contains("Switch will be released soon!")) << "the trap switch's volume was crossed";
        EXPECT_FALSE(log.Contains("pit trigger activated!")) << "the wide pit is crossed on the green balloon";
        EXPECT_TRUE(log.Contains("BaseRunSpeed: 6")) << "the double time emblem on the plate meadow";
        EXPECT_TRUE(log.Contains("Created 'Jetpack' Emblem.")) << "the jetpack on the balloon meadow";
        EXPECT_EQ(CountInLevelThree(log, "Enemy Died"), 2) << "the crab and the Ugly are beaten";
        EXPECT_GT(CountInLevelThree(log, "Collide"), 0) << "the crab's shots";
        EXPECT_EQ(CountInLevelThree(log, "Death animation"), 0) << "the player comes through alive";
        EXPECT_EQ(log.Count("Set level completed sucessfully: 3330000000000000000000000"), 1) << "the flag was reached";
        EXPECT_EQ(log.Count("Set level unlocked sucessfully: 1111000000000000000000000"), 1);
        for (const auto& line : log.Lines()) {
            EXPECT_NE(line.severity, engine::LogSeverity::Warning) << line.text;
            EXPECT_NE(line.severity, engine::LogSeverity::Error) << line.text;
        }
    }
    void PlayLevelOne() {
        engine::LogCapture log;
        ASSERT_EQ(Run("main_road.txt", 7200), 0);
        ASSERT_EQ(log.Count("Set level unlocked sucessfully: 1100000000000000000000000"), 1) << "level 1 done";
    }
};

TEST_F(Level3RunTest, TheThirdButtonLoadsLevelThreeAndItIsPlayedToItsFlag) {
    ASSERT_NO_FATAL_FAILURE(PlayLevelOne());
    {
        engine::LogCapture log;
        ASSERT_EQ(Run("level_2.txt", 1800), 0);
        ASSERT_EQ(log.Count("Set level unlocked sucessfully: 1110000000000000000000000"), 1) << "level 2 done";
    }
    engine::LogCapture log;
    ASSERT_EQ(Run("level_3.txt", 2250), 0);
    EXPECT_TRUE(log.Contains("LevelUnlockedString is 1110000000000000000000000"));
    EXPECT_TRUE(log.Contains("Clicked on button [Level 3]"));
    ExpectLevelThreePlayed(log);
}

TEST_F(Level3RunTest, LevelThreeFollowsLevelTwoThroughContinue) {
    ASSERT_NO_FATAL_FAILURE(PlayLevelOne());
    engine::LogCapture log;
    ASSERT_EQ(Run("levels_2_3_continue.txt", 3500), 0);
    EXPECT_EQ(log.Count("Set level completed sucessfully: 3300000000000000000000000"), 1) << "level 2's flag";
    EXPECT_TRUE(log.Contains("[LevelLoader] Unloading Level 2"));
    ExpectLevelThreePlayed(log);
}

} // namespace
