// The online menu run headless by the real executable with no game server
// listening: the local connect is tried again after 1, 2, 4, 8 and 10 s, then
// given up, and the run ends cleanly.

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
TEST(MultiMainMenuRunTest, WithoutAServerTheConnectRetriesAsDecidedAndTheRunEndsCleanly) {
    support::TempFolder root{"wrenfall-multimenu"};
    const fs::path log = root.Path() / "run.log";
    // 50 s of game time: the five waits take 25 s.
    const std::string command = std::string("\"") + WRENFALL_EXECUTABLE +
                                "\" --headless --scene MultiMainMenu --frames 3000 --data-dir \"" +
                                (root.Path() / "data").string() + "\" >\"" + log.string() + "\" 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::ifstream in(log);
    const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(output.find("wrenfall: ran headless for 3000 frames"), std::string::npos) << output;
    size_t at = 0;
    for (const char* wait : {"1 s", "2 s", "4 s", "8 s", "10 s"}) {
        at = output.find(std::string("local connect failed, trying again in ") + wait, at);
        ASSERT_NE(at, std::string::npos) << wait << "\n" << output;
    }
    EXPECT_NE(output.find("local connect failed after 5 retries", at), std::string::npos) << output;
    EXPECT_EQ(output.find("trying again in 20 s"), std::string::npos) << output;
    for (const char* fault :
         {"Exception in", "could not be built", "no such operation", "unknown component type", "unknown field"})
        EXPECT_EQ(output.find(fault), std::string::npos) << fault << "\n" << output;
}
#endif

} // namespace
