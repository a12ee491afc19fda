// The test level run headless with the scripted run and jump: the player's
// clips reach its sound emitters, so no clip event goes without a receiver.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ExecutableRun.hpp"
#include "support/TempFolder.hpp"

namespace {

#ifdef WRENFALL_EXECUTABLE
TEST(ScriptedJumpRunTest, RunAndJumpLogsNoMissingReceiver) {
    support::TempFolder root("wrenfall-scripted-jump");
    const std::filesystem::path script =
        std::filesystem::path(WRENFALL_TESTS_DIR) / "core/player/data/run_jump_land.txt";
    const auto [exitCode, output] =
        apptest::RunGame("--headless --frames 150 --scene TestLevel --script \"" + script.string() +
                             "\" --data-dir \"" + (root.Path() / "data").string() + "\"",
                         root.Path() / "run.log", root.Path());
    EXPECT_EQ(exitCode, 0) << output;
    EXPECT_EQ(output.find("has no receiver"), std::string::npos) << output;
    apptest::ExpectNoContentFaults(output);
}
#endif

} // namespace
