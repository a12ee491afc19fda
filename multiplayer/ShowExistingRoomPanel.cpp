#include "multiplayer/ShowExistingRoomPanel.hpp"

#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "multiplayer/LobbyManager.hpp"
#include "net/GlobalClientManager.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ShowExistingRoomPanel>("ShowExistingRoomPanel");

// The request can go now: or it never can, when there is no connection owner (the lobby logs that).
// A lobby opened on a live connection waits for its manager's subscription, so the list is not
// answered before anyone listens.
bool CanAsk() {
    GlobalClientManager* manager = GlobalClientManager::Instance();
    const LobbyManager* lobby = LobbyManager::Instance();
    return lobby && (!manager || (manager->Client().IsConnected() && lobby->isInit));
}
} // namespace

void ShowExistingRoomPanel::OnEnable() {
    askWhenConnected = !CanAsk();
    if (askWhenConnected) {
        engine::Debug::Log("the room list is asked for once the lobby is connected");
        return;
    }
    LobbyManager::Instance()->JoinLobbyToReceiveRoomInfos();
}

void ShowExistingRoomPanel::OnDisable() {
    askWhenConnected = false;
    if (LobbyManager* lobby = LobbyManager::Instance()) lobby->LeaveLobbyToDiableRecevingRoomsInfos();
}

void ShowExistingRoomPanel::Update() {
    if (!askWhenConnected || !CanAsk()) return;
    askWhenConnected = false;
    LobbyManager::Instance()->JoinLobbyToReceiveRoomInfos();
}

} // namespace Tallowick::Wrenfall
