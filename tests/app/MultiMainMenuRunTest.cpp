// The online menu run headless by the real executable with no game server
// listening: the local connect is tried again after 1, 2, 4, 8 and 10 s, then
// given up, and the run ends cleanly.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ExecutableRun.hpp"
#include "support/TempFolder.hpp"

namespace fs = std::filesystem;

namespace {

#ifdef WRENFALL_EXECUTABLE
TEST(MultiMainMenuRunTest, WithoutAServerTheConnectRetriesAsDecidedAndTheRunEndsCleanly) {
    support::TempFolder root{"wrenfall-multimenu"};
    const fs::path log = root.Path() / "run.log";
    // 50 s of game time: the five waits take 25 s.
    const auto [exitCode, output] = apptest::RunGame(
        "--headless --scene MultiMainMenu --frames 3000 --data-dir \"" + (root.Path() / "data").string() + "\"", log);
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(output.find("wrenfall: ran headless for 3000 frames"), std::string::npos) << output;
    size_t at = 0;
    for (const char* wait : {"1 s", "2 s", "4 s", "8 s", "10 s"}) {
        at = output.find(std::string("local connect failed, trying again in ") + wait, at);
        ASSERT_NE(at, std::string::npos) << wait << "\n" << output;
    }
    EXPECT_NE(output.find("local connect failed after 5 retries", at), std::string::npos) << output;
    EXPECT_EQ(output.find("trying again in 20 s"), std::string::npos) << output;
    apptest::ExpectNoContentFaults(output);
}
#endif

} // namespace
