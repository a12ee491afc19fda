// Level 9, the dragon's level, from the sixth button of the level map: the player has finished
// level 1 on the road and the backend record says the first five are done, as after a player's
// run through them, so the map opens the sixth. The dragon's arena shuts behind the player and
// opens only once the dragon is dead, so reaching the flag means it was beaten.

#include <gtest/gtest.h>

#include "HeadlessRoad.hpp"
#include "StoredProgress.hpp"

namespace {

class Level9RunTest : public flowtest::HeadlessRoad {};

TEST_F(Level9RunTest, TheSixthButtonLoadsLevelNineWhoseDragonIsBeatenBeforeTheFlag) {
    {
        engine::LogCapture log;
        ASSERT_EQ(Run("main_road.txt", 7200), 0);
        ASSERT_EQ(log.Count("Set level unlocked sucessfully: 1100000000000000000000000"), 1) << "level 1 done";
    }
    flowtest::WriteStoredProgress(root_ / "data", "3333300000000000000000000", "1111110000000000000000000");
    engine::LogCapture log;
    ASSERT_EQ(Run("level_9.txt", 2600), 0);
    EXPECT_TRUE(log.Contains("LevelUnlockedString is 1111110000000000000000000"));
    EXPECT_TRUE(log.Contains("Clicked on button [Level 6]"));
    EXPECT_TRUE(log.Contains("[LevelLoader] Loaded Level 6"));
    EXPECT_FALSE(log.Contains("pit trigger activated!"));
    EXPECT_TRUE(log.Contains("BaseRunSpeed: 6")) << "the double time emblem in the dragon's field";
    // How many of the pit's three guards walk into the shots there goes with the run's random draws.
    EXPECT_GE(log.Count("Enemy Died"), 3) << "the dragon and two of the pit's guards fell to shots";
    EXPECT_EQ(log.Count("Ending Wave"), 1) << "its arena's one wave ended and opened the doors";
    EXPECT_EQ(log.Count("applying stats"), 1) << "the victory screen shows the level's statistics";
    EXPECT_EQ(log.Count("Set level completed sucessfully: 3333330000000000000000000"), 1) << "the flag was reached";
    EXPECT_EQ(log.Count("Set level unlocked sucessfully: 1111111000000000000000000"), 1);
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.severity, engine::LogSeverity::Warning) << line.text;
        EXPECT_NE(line.severity, engine::LogSeverity::Error) << line.text;
    }
}

} // namespace
