/*
 * Loads the lobby scene for the tests, waits for its network traffic and reads back what the
 * screen shows. LoadLobby fills the four pointers that the other helpers use, so it has to come
 * first; OpenLobby does this and then waits for login and the room list. Waiting goes through
 * Settle, which ticks frames of zero length, so real time passes for the sockets while game timers
 * stand still. Advance is the way to move those timers. The row readers walk the children of the
 * list panels and return plain strings to compare.
 */
#include "LobbyFixture.hpp"

#include <thread>

#include "engine/Transform.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/InRoomPlayerListingUI.hpp"
#include "multiplayer/RoomListing.hpp"
#include "net/NetworkTime.hpp"
#include "platform/backend/BackendClient.hpp"

namespace lobby_test {

using namespace Tallowick::Wrenfall;

// The row texts follow from these entries: three names with 4 slots are listed as "Arena 3/4", two
// names with 2 slots as "Full 2/2".
TestSupport::StandInLobbyOptions ArenaServer() {
    TestSupport::StandInLobbyOptions options;
    options.rooms = {{"Arena", 4, 20, {"Ash", "Birch", "Cedar"}}, {"Full", 2, 21, {"Dale", "Elm"}}};
    return options;
}

void LobbyFixture::SetUp() {
    support::WorldFixture::SetUp();
    // The room name is static and outlives a scene, so a room joined in one test would otherwise
    // still be set in the next.
    GlobalClientManager::roomName.clear();
}

void LobbyFixture::TearDown() {
    // The installed backend can be a member of the test's fixture, so it is taken out before that
    // fixture is destroyed.
    platform::BackendClient::Install(nullptr);
    NetworkTime::SetUtcClock(nullptr);
    support::WorldFixture::TearDown();
}

void LobbyFixture::LoadLobby(uint16_t port) {
    // Additive loading keeps objects a test made beforehand, such as an account record that was
    // already read.
    ASSERT_TRUE(engine::SceneManager::LoadScene("MultiMainMenu", engine::LoadSceneMode::Additive));
    manager = GlobalClientManager::Instance();
    lobby = LobbyManager::Instance();
    screen = ClientLobbyUIManager::Instance();
    record = ClientUserDataManager::Instance();
    ASSERT_TRUE(manager && lobby && screen && record);
    // Has to be set before the next frame, because that frame starts the connection with whatever
    // port is set.
    manager->localServerPort = port;
    record->ClientUserName = "Wren";
}

void LobbyFixture::OpenLobby(TestSupport::StandInLobbyServer& server) {
    LoadLobby(server.TcpPort());
    // The first frame starts the connection owner, which connects and logs in.
    Step();
    ASSERT_TRUE(Settle([&] { return manager->PlayerId == server.OwnId(); }));
    // Login alone is not enough: the subscription and its first list arrive later. Waiting for as
    // many rows as the server lists gives the tests a known screen to start from.
    ASSERT_TRUE(Settle([&] { return server.ClientSubscribed() && RoomRows().size() == server.Listed().size(); }));
}

// Ticks once before the first check and checks before looking at the clock, so even a limit of
// zero gives the condition one frame and one try.
bool LobbyFixture::Settle(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        World().Tick(0.0f);
        if (done()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
}

// The condition is never met, so this runs for the whole time. It is used before checking that
// something did not happen.
void LobbyFixture::Linger(std::chrono::milliseconds time) {
    Settle([] { return false; }, time);
}

void LobbyFixture::Advance(float seconds) {
    // The small tolerance keeps float rounding from adding a step: 2.75 gives 11 steps and 0.25
    // gives one. A length between steps is rounded up, so 0.3 runs two steps, 0.5 s.
    for (float elapsed = 0.0f; elapsed + 1e-4f < seconds; elapsed += 0.25f) {
        World().Tick(0.25f);
        Linger(20ms);
    }
}

std::vector<std::string> LobbyFixture::RoomRows() const {
    std::vector<std::string> rows;
    // Before the lobby is loaded the result is an empty list, which looks the same as a lobby
    // without rooms.
    if (!screen || !screen->RoomListContainerTransform) return rows;
    for (engine::Transform* child : screen->RoomListContainerTransform->Children()) {
        const RoomListing* row = child->gameObject->GetComponent<RoomListing>();
        if (row) rows.push_back(row->NameText->GetParsedText() + " " + row->SlotText->text);
    }
    return rows;
}

std::vector<std::string> LobbyFixture::PlayerRows() const {
    std::vector<std::string> rows;
    if (!screen || !screen->inRoomPlayerListingPanel) return rows;
    for (engine::Transform* child : screen->inRoomPlayerListingPanel->Children()) {
        const InRoomPlayerListingUI* row = child->gameObject->GetComponent<InRoomPlayerListingUI>();
        if (row) rows.push_back(row->playerInfoText->GetParsedText());
    }
    return rows;
}

void LobbyFixture::PressJoin(const std::string& room) {
    for (engine::Transform* child : screen->RoomListContainerTransform->Children()) {
        RoomListing* row = child->gameObject->GetComponent<RoomListing>();
        if (row && row->NameText->GetParsedText() == room) {
            row->JoinButton->Press();
            return;
        }
    }
    // Reported without ending the test, since the helper can't stop its caller; the caller's next
    // wait then runs into its limit.
    ADD_FAILURE() << "no row shows room " << room;
}

// Text left in a hidden panel doesn't count, so an empty result means that no error is on screen
// or that its text is empty.
std::string LobbyFixture::ErrorShown() const {
    return Shown(screen->errorPanel.Get()) ? screen->errorMessageText->text : std::string();
}

std::string LobbyFixture::RoomInfo() const { return screen->roomInfoText->GetParsedText(); }

} // namespace lobby_test
