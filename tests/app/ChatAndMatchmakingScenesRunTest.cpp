// The test chat screen and the matchmaking screen run headless by the real
// executable: each builds without a content fault and the run ends cleanly;
// a scripted send on the test chat reaches the database, and the matchmaking
// screen's mode buttons answer and the run goes on cleanly past its connect
// button's scene load.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ExecutableRun.hpp"
#include "support/TempFolder.hpp"

namespace fs = std::filesystem;

namespace {

#ifdef WRENFALL_EXECUTABLE
apptest::ExecutableRun RunScene(const std::string& scene, int frames, const std::string& script = "") {
    support::TempFolder root{"wrenfall-" + scene};
    std::string arguments = "--headless --scene " + scene + " --frames " + std::to_string(frames) + " --data-dir \"" +
                            (root.Path() / "data").string() + "\"";
    if (!script.empty())
        arguments += " --script \"" + (fs::path(WRENFALL_TESTS_DIR) / "multiplayer/data" / script).string() + "\"";
    return apptest::RunGame(arguments, root.Path() / "run.log");
}

TEST(ChatAndMatchmakingScenesRunTest, TheTestChatScreenSendsAScriptedMessageAndRunsCleanly) {
    const auto [exitCode, output] = RunScene("TestChat", 120, "test_chat_send.txt");
    EXPECT_EQ(exitCode, 0) << output;
    EXPECT_NE(output.find("wrenfall: ran headless for 120 frames"), std::string::npos) << output;
    EXPECT_NE(output.find("Message was sent"), std::string::npos) << output;
    EXPECT_EQ(output.find("ChatHandler has no"), std::string::npos) << output;
    apptest::ExpectNoContentFaults(output);
}

TEST(ChatAndMatchmakingScenesRunTest, TheMatchmakingScreensModeButtonsWorkAndConnectLeavesCleanly) {
    const auto [exitCode, output] = RunScene("MatchmakingScreen", 80, "matchmaking_modes.txt");
    EXPECT_EQ(exitCode, 0) << output;
    EXPECT_NE(output.find("wrenfall: ran headless for 80 frames"), std::string::npos) << output;
    EXPECT_NE(output.find("Selected Mode: TimeAttack"), std::string::npos) << output;
    EXPECT_NE(output.find("Index value: 1"), std::string::npos) << output;
    // Every player status has its four labels, and the 60 s wait is far from over.
    EXPECT_EQ(output.find("has no StatusText"), std::string::npos) << output;
    EXPECT_EQ(output.find("Matchmaking timer finished."), std::string::npos) << output;
    apptest::ExpectNoContentFaults(output);
}
#endif

} // namespace
