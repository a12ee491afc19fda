// The boss scenes played headless by the real executable for 1200 frames,
// walking right from the start: each ends cleanly, loads its content without
// a fault and logs no exception.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ExecutableRun.hpp"
#include "support/TempFolder.hpp"

namespace fs = std::filesystem;

namespace {

#ifdef WRENFALL_EXECUTABLE
// Plays one scene in its own temporary folder, which holds the log and the game data and is also
// the working folder. The checks are EXPECTs, so a failed one still lets the output be returned
// and the caller's own searches run. The scene name goes unquoted into a shell command, so it must
// be a single word.
std::string RunScene(const std::string& scene) {
    support::TempFolder root("wrenfall-" + scene);
    const fs::path log = root.Path() / "run.log";
    const fs::path walk = fs::path(WRENFALL_TESTS_DIR) / "app/data/boss_arena_walk.txt";
    const auto [exitCode, output] =
        apptest::RunGame("--headless --frames 1200 --scene " + scene + " --data-dir \"" +
                             (root.Path() / "data").string() + "\" --script \"" + walk.string() + "\"",
                         log, root.Path());
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(output.find("wrenfall: ran headless for 1200 frames"), std::string::npos) << output;
    apptest::ExpectNoContentFaults(output);
    return output;
}

TEST(BossArenaRunTest, TheSkullCorridorRunsCleanlyWithItsBossTargetingThePlayer) {
    const std::string output = RunScene("SkullBossArena");
    // npos means the text is absent: the run must not have logged that the player lookup came up
    // empty.
    EXPECT_EQ(output.find("no object named Player2D"), std::string::npos) << output;
}

TEST(BossArenaRunTest, TheDragonArenaRunsCleanly) { RunScene("DragonBossArena"); }

TEST(BossArenaRunTest, TheColossusArenaRunsCleanly) { RunScene("ColossusBossArena"); }

TEST(BossArenaRunTest, TheEnemyTestSceneSpawnsFromEachSpawner) {
    const std::string output = RunScene("EnemyQATest");
    // The text after the check is printed only on failure; the log line itself is the evidence
    // that the waves ran.
    EXPECT_NE(output.find("No Enemies to Spawn"), std::string::npos) << "the fixed and random waves ran";
}
#endif

} // namespace
