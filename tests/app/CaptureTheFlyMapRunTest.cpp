// The capture-the-fly map run headless by the real executable: its balloons,
// spawn markers and waiting mode load without content faults.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ExecutableRun.hpp"
#include "support/TempFolder.hpp"

namespace fs = std::filesystem;

namespace {

#ifdef WRENFALL_EXECUTABLE
TEST(CaptureTheFlyMapRunTest, TheMapRunsHeadlessWithoutContentFaults) {
    support::TempFolder root{"wrenfall-ctflag"};
    const fs::path log = root.Path() / "run.log";
    const auto [exitCode, output] = apptest::RunGame(
        "--headless --scene CTFlag_1 --frames 300 --data-dir \"" + (root.Path() / "data").string() + "\"", log);
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(output.find("wrenfall: ran headless for 300 frames"), std::string::npos) << output;
    EXPECT_EQ(output.find("Duplicated balloon ids found!"), std::string::npos) << output;
    apptest::ExpectNoContentFaults(output);
}
#endif

} // namespace
