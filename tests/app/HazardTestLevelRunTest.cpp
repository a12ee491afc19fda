// The hazard test level played headless by the real executable for 600
// frames along its scripted course: it ends cleanly, its content loads
// without a warning, and the pieces on the way act.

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
TEST(HazardTestLevelRunTest, TheCourseRunsSixHundredFramesHeadlessAndEndsCleanly) {
    support::TempFolder root("wrenfall-hazards");
    const fs::path log = root.Path() / "run.log";
    const fs::path course = fs::path(WRENFALL_TESTS_DIR) / "levels/hazards/data/hazard_course.txt";
    const std::string command = std::string("cd \"") + root.Path().string() + "\" && \"" + WRENFALL_EXECUTABLE +
                                "\" --headless --frames 600 --scene HazardTestLevel --data-dir \"" +
                                (root.Path() / "data").string() + "\" --script \"" + course.string() + "\" >\"" +
                                log.string() + "\" 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::ifstream in(log);
    const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(output.find("wrenfall: ran headless for 600 frames"), std::string::npos) << output;
    for (const char* fault : {"Exception in", "warning: Content:", "could not be built", "no such operation"})
        EXPECT_EQ(output.find(fault), std::string::npos) << fault << "\n" << output;
    for (const char* acted : {"Pop panel up!", "Pop panel out!", "Switch will be released soon!",
                              "The countdown till detonation has started...", "Exploding.", "pit trigger activated!",
                              "Play Swinging Sound"})
        EXPECT_NE(output.find(acted), std::string::npos) << acted << "\n" << output;
}
#endif

} // namespace
