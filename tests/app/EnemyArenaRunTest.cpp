// The enemy arena played headless by the real executable for 1200 frames: it
// ends cleanly, its content loads without a fault, every enemy has the patrol
// points it needs, and the bug beside the player's start notices it and hits.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ExecutableRun.hpp"
#include "support/TempFolder.hpp"

namespace {

#ifdef WRENFALL_EXECUTABLE
TEST(EnemyArenaRunTest, TheArenaRunsTwelveHundredFramesHeadlessWithoutAnException) {
    support::TempFolder root("wrenfall-enemy-arena");
    const std::filesystem::path log = root.Path() / "run.log";
    const auto [exitCode, output] = apptest::RunGame(
        "--headless --frames 1200 --seed 18 --scene EnemyArena --data-dir \"" + (root.Path() / "data").string() + "\"",
        log, root.Path());
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(output.find("wrenfall: ran headless for 1200 frames"), std::string::npos) << output;
    apptest::ExpectNoContentFaults(output);
    for (const char* missing : {"Error: Please add patrol points to the bug enemy!",
                                "Butterfly Needs a patrol point path assigned!", "emblemControllerReference is null"})
        EXPECT_EQ(output.find(missing), std::string::npos) << missing << "\n" << output;
    EXPECT_NE(output.find("Collide"), std::string::npos) << "no enemy shot reached the player\n" << output;
}
#endif

} // namespace
