// The lobby scene run headless by the real executable with no game server:
// the room list page shows (and waits for the connection to ask for rooms),
// a screenshot of it is written, and the run ends cleanly.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ExecutableRun.hpp"
#include "support/TempFolder.hpp"

namespace fs = std::filesystem;

namespace {

#ifdef WRENFALL_EXECUTABLE
TEST(LobbyRunTest, TheLobbyShowsItsRoomListAndTheRunEndsCleanly) {
    support::TempFolder root{"wrenfall-lobby"};
    const fs::path log = root.Path() / "run.log";
    const fs::path shot = root.Path() / "lobby.png";
    const auto [exitCode, output] =
        apptest::RunGame("--headless --scene MultiMainMenu --frames 30 --data-dir \"" +
                             (root.Path() / "data").string() + "\" --screenshot \"" + shot.string() + "\"",
                         log);
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(output.find("wrenfall: ran headless for 30 frames"), std::string::npos) << output;
    EXPECT_NE(output.find("the room list is asked for once the lobby is connected"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(shot));
    apptest::ExpectNoContentFaults(output);
}
#endif

} // namespace
