// The hazard test level played headless by the real executable for 600
// frames along its scripted course: it ends cleanly, its content loads
// without a warning, and the pieces on the way act.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ExecutableRun.hpp"
#include "support/TempFolder.hpp"

namespace fs = std::filesystem;

namespace {

#ifdef WRENFALL_EXECUTABLE
TEST(HazardTestLevelRunTest, TheCourseRunsSixHundredFramesHeadlessAndEndsCleanly) {
    support::TempFolder root("wrenfall-hazards");
    const fs::path log = root.Path() / "run.log";
    const fs::path course = fs::path(WRENFALL_TESTS_DIR) / "levels/hazards/data/hazard_course.txt";
    const auto [exitCode, output] =
        apptest::RunGame("--headless --frames 600 --scene HazardTestLevel --data-dir \"" +
                             (root.Path() / "data").string() + "\" --script \"" + course.string() + "\"",
                         log, root.Path());
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(output.find("wrenfall: ran headless for 600 frames"), std::string::npos) << output;
    apptest::ExpectNoContentFaults(output);
    for (const char* acted : {"Pop panel up!", "Pop panel out!", "Switch will be released soon!",
                              "The countdown till detonation has started...", "Exploding.", "pit trigger activated!",
                              "Play Swinging Sound"})
        EXPECT_NE(output.find(acted), std::string::npos) << acted << "\n" << output;
}
#endif

} // namespace
