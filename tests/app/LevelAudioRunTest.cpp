// The test level, the first story level and the enemy arena played headless by
// the real executable: every sound they reach is in the bank, and no emitter
// misses what it looks for (the end flag, the gun emitter, the HUD images).

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "ExecutableRun.hpp"
#include "support/TempFolder.hpp"

namespace {

#ifdef WRENFALL_EXECUTABLE
TEST(LevelAudioRunTest, LevelsRunWithoutAnAudioWarning) {
    for (const char* scene : {"TestLevel", "Level 1", "EnemyArena"}) {
        SCOPED_TRACE(scene);
        support::TempFolder root("wrenfall-level-audio");
        const auto [exitCode, output] =
            apptest::RunGame(std::string("--headless --frames 120 --scene \"") + scene + "\" --data-dir \"" +
                                 (root.Path() / "data").string() + "\"",
                             root.Path() / "run.log", root.Path());
        EXPECT_EQ(exitCode, 0);
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            const bool audio = line.find("Audio:") != std::string::npos ||
                               line.find("Cannot find") != std::string::npos ||
                               line.find("is not an event path") != std::string::npos;
            EXPECT_FALSE(audio) << line;
        }
    }
}
#endif

} // namespace
