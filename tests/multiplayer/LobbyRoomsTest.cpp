// The lobby's rooms against the stand-in lobby server over loopback: the
// list, joining, creating, the owner's start button, leaving and starting.

#include <gtest/gtest.h>

#include "LobbyFixture.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "net/messages/InRoomData.hpp"
#include "net/messages/LobbyRoomsInfoData.hpp"
#include "net/messages/RoomRequestData.hpp"
#include "net/messages/Tags.hpp"

namespace lobby_test {
namespace {

using namespace Tallowick::Wrenfall;
using Strings = std::vector<std::string>;

// The helpers look at the lobby from the server's side: what it received last, and messages it
// pushes without having been asked.
class LobbyRoomsTest : public LobbyFixture {
protected:
    // Skips all but the newest message with the tag: with two received it skips one. At least one
    // must have arrived, so the tests first wait for the request's effect or for its count.
    RoomRequestData Last(TestSupport::StandInLobbyServer& server, uint16_t tag) {
        const auto found = server.Match().Server().WaitForReceived(tag, answerLimit, server.Count(tag) - 1);
        return found ? found->Deserialize<RoomRequestData>() : RoomRequestData();
    }
    // Sends room data made up by the test, which need not match any room the server holds.
    void Deliver(TestSupport::StandInLobbyServer& server, uint16_t tag, const InRoomData& data) {
        server.Match().Server().Send(Message::Create(tag, data));
    }
    // Returns once the room panel shows exactly one player, the creator. The ASSERT ends this
    // helper but not the test that called it.
    void CreateRoom(TestSupport::StandInLobbyServer& server, const std::string& name) {
        screen->roomNameInputField->SetText(name);
        screen->OnCreateRoomButtonPressed();
        ASSERT_TRUE(Settle([&] { return Shown(screen->inRoomPanel.Get()) && PlayerRows().size() == 1; }));
        (void)server;
    }
};

TEST_F(LobbyRoomsTest, TheListShowsWhenThePageShowsAndEachUpdateReplacesEveryRow) {
    TestSupport::StandInLobbyOptions options = ArenaServer();
    // RoomRows reads the parsed text, where working markup would have lost its tags. The name
    // coming back with them shows that it is displayed literally.
    options.rooms.push_back({"<b>Loud</b>", 4, 22, {"Fir"}});
    TestSupport::StandInLobbyServer server(options);
    OpenLobby(server);
    EXPECT_EQ(RoomRows(), (Strings{"Arena 3/4", "Full 2/2", "<b>Loud</b> 1/4"}));
    EXPECT_EQ(server.Count(Tags::JoinLobbyToReceiveRoomInfosRequest), 1);

    // An empty list is an update like any other and has to clear the page; it must not be taken
    // for "no news".
    server.Match().Server().Send(Message::Create(Tags::LobbyRoomsInfoUpdates, LobbyRoomsInfoData(std::vector<RoomDisplayData>{})));
    ASSERT_TRUE(Settle([&] { return RoomRows().empty(); }));
    server.Match().Server().Send(
        Message::Create(Tags::LobbyRoomsInfoUpdates, LobbyRoomsInfoData({{"Solo", 1, 2}, {"Duo", 2, 3}})));
    ASSERT_TRUE(Settle([&] { return !RoomRows().empty(); }));
    // Same room, new count. Were rows added and not replaced, the list would read "Solo 1/2", "Duo
    // 2/3", "Solo 2/2".
    server.Match().Server().Send(Message::Create(Tags::LobbyRoomsInfoUpdates, LobbyRoomsInfoData({{"Solo", 2, 2}})));
    ASSERT_TRUE(Settle([&] { return RoomRows() == Strings{"Solo 2/2"}; })) << RoomRows().size();
}

TEST_F(LobbyRoomsTest, TheArenaRowJoinsWithTheFixedLoadoutAndShowsTheRoomWithoutAStartButton) {
    TestSupport::StandInLobbyServer server(ArenaServer());
    OpenLobby(server);
    PressJoin("Arena");
    ASSERT_TRUE(Settle([&] { return Shown(screen->inRoomPanel.Get()); }));
    EXPECT_EQ(Last(server, Tags::LobbyJoinRoomRequest), RoomRequestData("Arena", 0, "11000"));
    // Set once the join is accepted; in the denied join further down it stays empty.
    EXPECT_EQ(GlobalClientManager::roomName, "Arena");
    EXPECT_FALSE(Shown(screen->lobbyUIPanel.Get()));
    EXPECT_EQ(RoomInfo(), "Room Name : Arena , 4 / 4");
    // The three players already there keep their order and the new one comes last, which fills the
    // room to 4 of 4.
    EXPECT_EQ(PlayerRows(), (Strings{"Ash", "Birch", "Cedar", "Wren"}));
    EXPECT_FALSE(Shown(screen->startGameButton->gameObject)) << "the Arena is another player's room";
    // The room list page went away, and with it the list updates.
    ASSERT_TRUE(Settle([&] { return !server.ClientSubscribed(); }));
}

TEST_F(LobbyRoomsTest, ADeniedJoinShowsTheErrorAndTheServersFreshList) {
    TestSupport::StandInLobbyServer server(ArenaServer());
    OpenLobby(server);
    // A list from before the room closed.
    server.Match().Server().Send(
        Message::Create(Tags::LobbyRoomsInfoUpdates, LobbyRoomsInfoData({{"Gone", 1, 4}, {"Arena", 3, 4}})));
    // The outdated row must be on screen before it can be pressed. The server itself holds no room
    // called Gone, so the join is denied.
    ASSERT_TRUE(Settle([&] { return RoomRows() == Strings{"Gone 1/4", "Arena 3/4"}; }));
    PressJoin("Gone");
    ASSERT_TRUE(Settle([&] { return !ErrorShown().empty(); }));
    EXPECT_EQ(ErrorShown(), "The room you are trying to join does not exist!");
    // "Full" is back and "Gone" is missing, so this is the server's real list and not the one
    // pushed above.
    ASSERT_TRUE(Settle([&] { return RoomRows() == Strings{"Arena 3/4", "Full 2/2"}; }));
    EXPECT_FALSE(Shown(screen->inRoomPanel.Get()));
    EXPECT_TRUE(GlobalClientManager::roomName.empty());
    screen->OnErrorOKButtonPressed();
    EXPECT_TRUE(ErrorShown().empty());
}

TEST_F(LobbyRoomsTest, CreatingARoomNeedsANameNotTakenAndShowsTheOwnRoomWithTheStartButton) {
    TestSupport::StandInLobbyServer server(ArenaServer());
    OpenLobby(server);
    // The empty name is refused on the spot, before any frame runs. The Linger and the count of 0
    // below show that no request was sent either.
    screen->OnCreateRoomButtonPressed();
    EXPECT_EQ(ErrorShown(), "Room Name cannot be empty!");
    Linger();
    EXPECT_EQ(server.Count(Tags::CreateRoomRequest), 0);
    screen->OnErrorOKButtonPressed();

    screen->roomNameInputField->SetText("Arena");
    screen->OnCreateRoomButtonPressed();
    // A name that is taken is something the server has to find out, so the loading panel covers
    // the wait and must go away together with the refusal.
    EXPECT_TRUE(Shown(screen->loadingPanel.Get()));
    ASSERT_TRUE(Settle([&] { return !ErrorShown().empty(); }));
    EXPECT_EQ(ErrorShown(), "The room name has already been taken, please pick another room name");
    EXPECT_FALSE(Shown(screen->loadingPanel.Get()));
    screen->OnErrorOKButtonPressed();

    // This value has to turn up as the second field of the create request below.
    screen->matchTypeDropDown->SetValue(2);
    CreateRoom(server, "<i>Mine</i>");
    // Two create requests have arrived by now, the refused "Arena" and this one; Last picks the
    // newer.
    EXPECT_EQ(Last(server, Tags::CreateRoomRequest), RoomRequestData("<i>Mine</i>", 2, "11000"));
    EXPECT_EQ(GlobalClientManager::roomName, "<i>Mine</i>");
    EXPECT_EQ(screen->roomNameInputField->GetText(), "");
    EXPECT_FALSE(Shown(screen->loadingPanel.Get()));
    EXPECT_FALSE(Shown(screen->lobbyUIPanel.Get()));
    EXPECT_EQ(PlayerRows(), Strings{"Wren"});
    // As in the room list, the tags stay visible in the name.
    EXPECT_EQ(RoomInfo(), "Room Name : <i>Mine</i> , 1 / 4");
    EXPECT_TRUE(Shown(screen->startGameButton->gameObject));
}

// The rows run in order on one screen, so the button is switched off and on again, and a state
// left from the row before would show.
TEST_F(LobbyRoomsTest, TheStartButtonShowsOnlyToTheOwnerOfARoomWithPlayers) {
    struct Row {
        const char* name;
        uint16_t owner;
        Strings players;
        bool button;
        const char* info;
    };
    TestSupport::StandInLobbyServer server(ArenaServer());
    OpenLobby(server);
    const uint16_t own = server.OwnId();
    const std::vector<Row> rows = {
        {"owner with players", own, {"Wren", "Ash"}, true, "Room Name : R , 2 / 4"},
        {"owner of an empty list", own, {}, false, "Room Name : R , 0 / 4"},
        {"another owner", 20, {"Ash", "Wren"}, false, "Room Name : R , 2 / 4"},
        {"owner again", own, {"Wren"}, true, "Room Name : R , 1 / 4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Deliver(server, Tags::InRoomPlayerListChanged, InRoomData("R", 4, row.owner, row.players));
        // The player count in the info text differs from row to row (2, 0, 2, 1), so the wait
        // can't be satisfied by what the previous row left on screen.
        ASSERT_TRUE(Settle([&] { return RoomInfo() == row.info && PlayerRows() == row.players; }));
        EXPECT_EQ(Shown(screen->startGameButton->gameObject), row.button);
        EXPECT_TRUE(Shown(screen->inRoomPanel.Get()));
    }
}

TEST_F(LobbyRoomsTest, LeavingForgetsTheRoomAndAsksForTheListOnceAgain) {
    TestSupport::StandInLobbyServer server(ArenaServer());
    OpenLobby(server);
    CreateRoom(server, "Mine");
    ASSERT_TRUE(Settle([&] { return !server.ClientSubscribed(); }));
    // Taken after the page has unsubscribed, so the number is steady and the request caused by
    // leaving is the one addition.
    const int asked = server.Count(Tags::JoinLobbyToReceiveRoomInfosRequest);
    screen->OnLeaveRoomButtonPressed();
    // Forgetting the room and switching the panels happen in the press itself, before the server
    // has heard of it.
    EXPECT_TRUE(GlobalClientManager::roomName.empty());
    EXPECT_TRUE(Shown(screen->lobbyUIPanel.Get()));
    EXPECT_FALSE(Shown(screen->inRoomPanel.Get()));
    ASSERT_TRUE(server.WaitForCount(Tags::InUnstartedRoomLeaveRoomRequest, 1, answerLimit));
    ASSERT_TRUE(Settle([&] { return server.ClientSubscribed() && RoomRows().size() == 2; }));
    // Both the leaving and the page being shown could ask for the list; the extra time lets a
    // doubled request arrive before the count is checked.
    Linger();
    EXPECT_EQ(server.Count(Tags::JoinLobbyToReceiveRoomInfosRequest), asked + 1);
    // The room "Mine" is no longer listed now that its one player has left.
    EXPECT_EQ(RoomRows(), (Strings{"Arena 3/4", "Full 2/2"}));
    EXPECT_TRUE(server.ClientRoom().empty());
}

TEST_F(LobbyRoomsTest, TheOwnersStartLoadsTheMatchSceneOverTheLobbyAndHidesTheLobby) {
    TestSupport::StandInLobbyServer server(ArenaServer());
    OpenLobby(server);
    CreateRoom(server, "Mine");
    screen->startGameButton->Press();
    EXPECT_TRUE(Shown(screen->loadingPanel.Get()));
    // Last needs the request to have arrived, so the server's count is awaited first.
    ASSERT_TRUE(server.WaitForCount(Tags::InRoomStartGameRequest, 1, answerLimit));
    EXPECT_EQ(Last(server, Tags::InRoomStartGameRequest), RoomRequestData("Mine", 0, "11000"));
    ASSERT_TRUE(Settle([&] { return engine::SceneManager::GetSceneByName("MultiGame") != nullptr; }));
    // Unlike quick play, which replaces the lobby scene, the start leaves it loaded beneath the
    // match; that is why its canvas has to be hidden.
    EXPECT_NE(engine::SceneManager::GetSceneByName("MultiMainMenu"), nullptr);
    ASSERT_TRUE(Settle([&] { return !Shown(screen->lobbyCanvas.Get()); }));
}

} // namespace
} // namespace lobby_test
