// The match scene run headless by the real executable with no game server:
// the coordinator, clock and camera come up, hear nothing and the run ends cleanly.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/wait.h>

#include "support/TempFolder.hpp"

namespace fs = std::filesystem;

namespace {

#ifdef WRENFALL_EXECUTABLE
TEST(MultiGameRunTest, WithoutAServerTheMatchSceneRunsAndEndsCleanly) {
    support::TempFolder root{"wrenfall-multigame"};
    const fs::path log = root.Path() / "run.log";
    const std::string command = std::string("\"") + WRENFALL_EXECUTABLE +
                                "\" --headless --scene MultiGame --frames 300 --data-dir \"" +
                                (root.Path() / "data").string() + "\" >\"" + log.string() + "\" 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::ifstream in(log);
    const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(output.find("wrenfall: ran headless for 300 frames"), std::string::npos) << output;
    EXPECT_NE(output.find("No GlobalClientManager: the match hears no server"), std::string::npos) << output;
    for (const char* fault :
         {"Exception in", "could not be built", "no such operation", "unknown component type", "unknown field"})
        EXPECT_EQ(output.find(fault), std::string::npos) << fault << "\n" << output;
}
#endif

} // namespace
