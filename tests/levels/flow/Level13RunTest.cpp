// Level 13, the colossus's level and the last, from the seventh button of the level map (scrolled
// into view): the backend record says the first six are done. The colossus waits in a hall that
// shuts behind the player and opens only once it has fallen.

#include <gtest/gtest.h>

#include <algorithm>

#include "HeadlessRoad.hpp"
#include "StoredProgress.hpp"

namespace {

class Level13RunTest : public flowtest::HeadlessRoad {};

TEST_F(Level13RunTest, TheSeventhButtonLoadsLevelThirteenWhoseColossusIsBeatenBeforeTheFlag) {
    {
        engine::LogCapture log;
        ASSERT_EQ(Run("main_road.txt", 7200), 0);
        ASSERT_EQ(log.Count("Set level unlocked sucessfully: 1100000000000000000000000"), 1) << "level 1 done";
    }
    flowtest::WriteStoredProgress(root_ / "data", "3333330000000000000000000", "1111111000000000000000000");
    engine::LogCapture log;
    ASSERT_EQ(Run("level_13.txt", 3200), 0);
    EXPECT_TRUE(log.Contains("LevelUnlockedString is 1111111000000000000000000"));
    EXPECT_TRUE(log.Contains("Clicked on button [Level 7]"));
    EXPECT_TRUE(log.Contains("[LevelLoader] Loaded Level 7"));
    EXPECT_FALSE(log.Contains("pit trigger activated!"));
    EXPECT_TRUE(log.Contains("Created 'Brawler' Emblem.")) << "the emblem behind the wall";
    EXPECT_TRUE(log.Contains("Created 'TEMPLATE_EMBLEM' Emblem.")) << "the instant kill in the colossus's hall";
    const auto& lines = log.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) { return line.text == "fire"; }))
        << "the machine-gun drone fired at an enemy";
    // The butterfly, the colossus and the bug the drone and the stray shots wear down; more as the
    // draws go.
    EXPECT_GE(log.Count("Enemy Died"), 3) << "the butterfly, the colossus and the bug over the dip fell";
    EXPECT_EQ(log.Count("Ending Wave"), 1) << "the hall's one wave, the colossus, ended and opened its doors";
    // The demo's last flag shows the demo-completed pop-up instead of the victory screen and goes
    // back to the menu.
    EXPECT_EQ(log.Count("applying stats"), 0);
    EXPECT_TRUE(log.Contains("[LevelLoader] Unloading Level 7"));
    EXPECT_EQ(log.Count("Set level completed sucessfully: 3333333000000000000000000"), 1) << "the flag was reached";
    // The last level: there is no next one to unlock.
    EXPECT_FALSE(log.Contains("Set level unlocked sucessfully"));
    for (const auto& line : lines) {
        EXPECT_NE(line.severity, engine::LogSeverity::Warning) << line.text;
        EXPECT_NE(line.severity, engine::LogSeverity::Error) << line.text;
    }
}

} // namespace
