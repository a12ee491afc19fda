// The lobby's self-hiding server-full message, the room-list page's
// subscription to the server's room updates, and the panels the login takes down.

#include <gtest/gtest.h>

#include "LobbyFixture.hpp"
#include "multiplayer/OnErrorMessageEnabled.hpp"
#include "net/messages/ClientIdData.hpp"
#include "net/messages/Tags.hpp"

namespace lobby_test {
namespace {

using namespace Tallowick::Wrenfall;

class LobbyOverlaysTest : public LobbyFixture {};

TEST_F(LobbyOverlaysTest, TheServerFullMessageReplacesTheLoadingPanelAndHidesThreeSecondsAfterEachShowing) {
    LoadLobby(1);
    Step();
    engine::GameObject* full = screen->serverIsFullPanel.Get();
    ASSERT_NE(full->GetComponent<OnErrorMessageEnabled>(), nullptr);
    screen->SetLoadingPanelVisibility(true);
    screen->SetServerIsFullPanelVisibility(true);
    EXPECT_TRUE(Shown(full));
    EXPECT_FALSE(Shown(screen->loadingPanel.Get()));
    // A frame is 0.02 s of game time, so 100 frames are 2 s.
    Step(100);
    EXPECT_TRUE(Shown(full)) << "2 s in";
    // Shown again: it counts from the new showing.
    full->SetActive(false);
    full->SetActive(true);
    // A countdown left over from the first showing had 1 s to go and would hide the panel after
    // about 50 of these 140 frames.
    Step(140);
    EXPECT_TRUE(Shown(full)) << "2.8 s after the second showing";
    // 140 and 11 frames make 3.02 s, just past the three seconds.
    Step(11);
    EXPECT_FALSE(Shown(full));

    // The message has already hidden itself, yet switching it off still matters: the call swaps
    // the two panels, so the loading panel comes back.
    screen->SetServerIsFullPanelVisibility(false);
    EXPECT_TRUE(Shown(screen->loadingPanel.Get()));
}

TEST_F(LobbyOverlaysTest, TheRoomListPageSubscribesWhileShownWithTheConnectionsId) {
    TestSupport::StandInLobbyOptions options = ArenaServer();
    // A chosen id, so that the 12 found in the requests below can be traced to what the server
    // handed out at login.
    options.match.server.clientId = 12;
    TestSupport::StandInLobbyServer server(options);
    OpenLobby(server);
    // skip is the number of earlier messages with the tag to pass over; 0 takes the first one.
    const auto ids = [&](uint16_t tag, size_t skip) {
        return server.Match().Server().WaitForReceived(tag, answerLimit, skip)->Deserialize<ClientIdData>().Id;
    };
    EXPECT_EQ(ids(Tags::JoinLobbyToReceiveRoomInfosRequest, 0), 12);
    screen->lobbyUIPanel->SetActive(false);
    // Hiding the page is all the test does; the leave request has to follow from the panel
    // becoming inactive.
    ASSERT_TRUE(Settle([&] { return !server.ClientSubscribed(); }));
    EXPECT_EQ(ids(Tags::LeaveLobbyToDisableRecevingRoomsInfosRequest, 0), 12);
    screen->lobbyUIPanel->SetActive(true);
    ASSERT_TRUE(Settle([&] { return server.ClientSubscribed(); }));
    // One request from opening the lobby and one from showing the page again; a higher count would
    // mean the page subscribes more than once per showing.
    EXPECT_EQ(server.Count(Tags::JoinLobbyToReceiveRoomInfosRequest), 2);
}

TEST_F(LobbyOverlaysTest, TheLoginTakesDownTheLoadingPanelAndInTheTestingModeTheBackendSignInPanel) {
    LoadLobby(1);
    Step();
    engine::GameObject* signIn = Create("BackendLogInPanel");
    // The test's own object takes the panel's place, so its visibility depends on nothing but the
    // login code under test.
    screen->backendLogInPanel = signIn;
    // Both panels are shown again in each pass, because the login of the pass before has taken
    // down the loading panel.
    for (const bool testing : {false, true}) {
        SCOPED_TRACE(testing ? "backend sign-in testing" : "plain local login");
        signIn->SetActive(true);
        screen->SetLoadingPanelVisibility(true);
        manager->UseBackendButtonLocallyDuringTesting = testing;
        // Called directly with a made-up id, so no server has to accept a login.
        lobby->OnLoginAccept(7);
        EXPECT_FALSE(Shown(screen->loadingPanel.Get()));
        EXPECT_EQ(Shown(signIn), !testing);
    }
}

} // namespace
} // namespace lobby_test
