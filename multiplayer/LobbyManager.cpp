/*
 * Connects the lobby's network hooks to the lobby screen and sends the lobby's requests. Incoming
 * hooks pass their data to the screen found through Screen, and skip that step when there is none.
 * Outgoing requests are built as tagged messages and go through Send, which handles a missing
 * manager and a failed connection. An accepted join or creation also stores the room name in the
 * client manager's static field, whether or not a screen exists.
 */
#include "multiplayer/LobbyManager.hpp"

#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "multiplayer/ClientLevelLoader.hpp"
#include "multiplayer/ClientLobbyUIManager.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/messages/ClientIdData.hpp"
#include "net/messages/Message.hpp"
#include "net/messages/Tags.hpp"
#include "platform/realtime/RealtimeError.hpp"

namespace Tallowick::Wrenfall {

namespace {
// Names the base type, so the engine knows this class as a kind of NetworkCallbacks.
const auto registration = engine::Register<LobbyManager>("LobbyManager").Base<NetworkCallbacks>();

engine::Ref<LobbyManager> instance;
} // namespace

LobbyManager* LobbyManager::Instance() { return instance.Get(); }

void LobbyManager::Awake() {
    // The override hides the base version, so the base setup has to be called explicitly.
    NetworkCallbacks::Awake();
    instance = this;
}

ClientLobbyUIManager* LobbyManager::Screen(const char* step) {
    // Looked up anew for each step rather than kept, so a hook does not hold on to a screen that
    // has since gone.
    ClientLobbyUIManager* screen = ClientLobbyUIManager::Instance();
    if (!screen) engine::Debug::Log(std::string("No ClientLobbyUIManager to ") + step + "; skipped");
    return screen;
}

void LobbyManager::Send(const Message& message, const char* what) {
    GlobalClientManager* manager = GlobalClientManager::Instance();
    if (!manager) {
        engine::Debug::LogWarning(std::string("no global client manager; ") + what + " not sent");
        return;
    }
    // Only a realtime error is turned into a warning here; another kind of exception still reaches
    // the caller.
    try {
        manager->Send(message);
    } catch (const platform::RealtimeError& e) {
        engine::Debug::LogWarning(std::string(what) + " not sent: " + e.what());
    }
}

// ---------------------------------------------------------------- hooks

void LobbyManager::InRoomPlayerListChanged(const InRoomData& data) {
    NetworkCallbacks::InRoomPlayerListChanged(data);
    if (ClientLobbyUIManager* screen = Screen("UpdateInRoomDisplayList")) screen->UpdateInRoomDisplayList(data);
}

void LobbyManager::OnLobbyJoinRoomDenied(const std::vector<RoomDisplayData>& rooms) {
    NetworkCallbacks::OnLobbyJoinRoomDenied(rooms);
    ClientLobbyUIManager* screen = Screen("OnErrorPopUp");
    if (!screen) return;
    // The denial brings the current rooms along, so the list is refreshed as well as the error
    // shown, and the room that does not exist can drop out of it.
    screen->OnErrorPopUp("The room you are trying to join does not exist!");
    screen->RefreshRoomsDisplayList(rooms);
}

void LobbyManager::OnLobbyJoinRoomAccepted(const InRoomData& data) {
    if (ClientLobbyUIManager* screen = Screen("UpdateInRoomDisplayList")) screen->UpdateInRoomDisplayList(data);
    GlobalClientManager::roomName = data.RoomName;
}

void LobbyManager::OnRoomListUpdate(const std::vector<RoomDisplayData>& rooms) {
    NetworkCallbacks::OnRoomListUpdate(rooms);
    if (ClientLobbyUIManager* screen = Screen("RefreshRoomsDisplayList")) screen->RefreshRoomsDisplayList(rooms);
}

void LobbyManager::OnCreateRoomRequestAccepted(const RoomRequestData& data) {
    NetworkCallbacks::OnCreateRoomRequestAccepted(data);
    // Stored before the screen is told, so that code run by the screen already finds the new room
    // name.
    GlobalClientManager::roomName = data.RoomName;
    if (ClientLobbyUIManager* screen = Screen("OnCreateRoomRequestAccepted")) screen->OnCreateRoomRequestAccepted();
}

void LobbyManager::OnCreateRoomRequestRejected() {
    NetworkCallbacks::OnCreateRoomRequestRejected();
    if (ClientLobbyUIManager* screen = Screen("OnErrorPopUp"))
        screen->OnErrorPopUp("The room name has already been taken, please pick another room name");
}

void LobbyManager::OnInRoomStartGameRequestAccepted() {
    NetworkCallbacks::OnInRoomStartGameRequestAccepted();
    // The loading panel goes up before loading starts. A missing screen costs only the panel; the
    // match still loads.
    if (ClientLobbyUIManager* screen = Screen("SetLoadingPanelVisibility")) screen->SetLoadingPanelVisibility(true);
    if (ClientLevelLoader* loader = ClientLevelLoader::Instance())
        loader->LoadGameAssets();
    else
        engine::Debug::LogError("No ClientLevelLoader to load the match with");
}

// ---------------------------------------------------------------- requests

void LobbyManager::SendJoinRoomRequest(const std::string& roomName) {
    // The room name is only sent here; it is stored once the server accepts the join.
    Send(Message::Create(Tags::LobbyJoinRoomRequest, RoomRequestData(roomName, 0, LobbyLoadout)), "join request");
}

void LobbyManager::SendInRoomGameStartRequest(const std::string& roomName) {
    Send(Message::Create(Tags::InRoomStartGameRequest, RoomRequestData(roomName, 0, LobbyLoadout)), "start request");
}

void LobbyManager::JoinLobbyToReceiveRoomInfos() {
    GlobalClientManager* manager = GlobalClientManager::Instance();
    // Checked here although Send checks too, because the connection's id is needed to build the
    // message.
    if (!manager) {
        engine::Debug::Log("global client manager doesnt exist");
        return;
    }
    Send(Message::Create(Tags::JoinLobbyToReceiveRoomInfosRequest, ClientIdData(manager->ConnectionClientId())),
         "room list request");
}

void LobbyManager::LeaveLobbyToDiableRecevingRoomsInfos() {
    GlobalClientManager* manager = GlobalClientManager::Instance();
    if (!manager) {
        engine::Debug::Log("global client manager doesnt exist");
        return;
    }
    // Nothing to leave while not connected.
    if (!manager->Client().IsConnected()) return;
    // The message carries the connection's own id, as the matching join request does.
    Send(Message::Create(Tags::LeaveLobbyToDisableRecevingRoomsInfosRequest,
                         ClientIdData(manager->ConnectionClientId())),
         "room list leave");
}

void LobbyManager::SendUnstartedRoomLeaveRoomRequest() {
    Send(Message::Create(Tags::InUnstartedRoomLeaveRoomRequest), "room leave");
}

void LobbyManager::SendLeaveRoomRequestToServer() {
    const GlobalClientManager* manager = GlobalClientManager::Instance();
    // The id 0 only lets the message be built without a manager; Send then finds no manager either
    // and drops it with a warning.
    Send(Message::Create(Tags::InStartedRoomLeaveRequest, ClientIdData(manager ? manager->ConnectionClientId() : 0)),
         "match leave");
}

void LobbyManager::SendQuickPlayRequest() {
    // Cleared before sending, so an answer cannot meet the earlier cancel. It stays cleared even
    // if the request cannot be sent.
    quickPlayCancelled = false;
    Send(Message::Create(Tags::StartQuickPlayRequest), "quick play request");
}

} // namespace Tallowick::Wrenfall
