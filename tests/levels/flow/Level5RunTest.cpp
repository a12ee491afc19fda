// Level 5, the skull's level, played from the level map to its end flag by a player whose record
// has levels 1 to 4 done, with the keyboard alone: the rifle (K) shoots down both bugs and the
// slime, and beats the skull that the hall's doors lock the player in with.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "HeadlessRoad.hpp"
#include "StoredProgress.hpp"

namespace {

class Level5RunTest : public flowtest::HeadlessRoad {};

TEST_F(Level5RunTest, FromTheMapThroughTheSkullHallToTheFlag) {
    {
        engine::LogCapture log;
        ASSERT_EQ(Run("main_road.txt", 7200), 0);
        ASSERT_EQ(log.Count("Set level unlocked sucessfully: 1100000000000000000000000"), 1) << "level 1 done";
    }
    // A player who has finished levels 1 to 4.
    flowtest::WriteStoredProgress(root_ / "data", "3333000000000000000000000", "1111100000000000000000000");
    engine::LogCapture log;
    ASSERT_EQ(Run("level_5.txt", 3700), 0);
    EXPECT_TRUE(log.Contains("LevelUnlockedString is 1111100000000000000000000"));
    EXPECT_TRUE(log.Contains("Clicked on button [Level 5]"));
    EXPECT_TRUE(log.Contains("[LevelLoader] Loaded Level 5"));
    EXPECT_TRUE(log.Contains("Created 'EnergyShield' Emblem.")) << "the emblem on the high meadow";
    EXPECT_TRUE(log.Contains("Created 'TEMPLATE_EMBLEM' Emblem.")) << "the instant kill at the hall's door";
    // The hall's exit opens only once the skull is gone, and the flag is beyond it.
    const auto& lines = log.Lines();
    const auto at = [&](const std::string& text) {
        return std::find_if(lines.begin(), lines.end(),
                            [&](const auto& l) { return l.text.find(text) != std::string::npos; });
    };
    const auto emblem = at("Created 'TEMPLATE_EMBLEM' Emblem."), opened = at("Ending Wave"),
               completed = at("Set level completed");
    EXPECT_EQ(log.Count("Enemy Died"), 4) << "both bugs, the slime and the skull";
    const auto skullDied = std::find_if(emblem, lines.end(), [](const auto& l) { return l.text == "Enemy Died"; });
    ASSERT_NE(skullDied, lines.end()) << "the skull was beaten";
    EXPECT_LT(skullDied, opened);
    EXPECT_LT(opened, completed);
    EXPECT_EQ(log.Count("applying stats"), 1) << "the victory screen shows the fight's statistics";
    EXPECT_EQ(log.Count("Set level completed sucessfully: 3333300000000000000000000"), 1) << "the flag was reached";
    EXPECT_EQ(log.Count("Set level unlocked sucessfully: 1111110000000000000000000"), 1);
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.severity, engine::LogSeverity::Warning) << line.text;
        EXPECT_NE(line.severity, engine::LogSeverity::Error) << line.text;
    }
}

} // namespace
