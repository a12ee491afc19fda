// The match scene run headless by the real executable with no game server:
// the coordinator, clock and camera come up, hear nothing and the run ends cleanly.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ExecutableRun.hpp"
#include "support/TempFolder.hpp"

namespace fs = std::filesystem;

namespace {

#ifdef WRENFALL_EXECUTABLE
TEST(MultiGameRunTest, WithoutAServerTheMatchSceneRunsAndEndsCleanly) {
    support::TempFolder root{"wrenfall-multigame"};
    const fs::path log = root.Path() / "run.log";
    const auto [exitCode, output] = apptest::RunGame(
        "--headless --scene MultiGame --frames 300 --data-dir \"" + (root.Path() / "data").string() + "\"", log);
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(output.find("wrenfall: ran headless for 300 frames"), std::string::npos) << output;
    EXPECT_NE(output.find("No GlobalClientManager: the match hears no server"), std::string::npos) << output;
    apptest::ExpectNoContentFaults(output);
}
#endif

} // namespace
