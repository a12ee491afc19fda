/*
 * Turns the server's messages into the login, room and quick-play steps that lead to a match. Each
 * message is decoded and dispatched by its tag, and the handlers answer through
 * GlobalClientManager, which also keeps the player id and room name. With backend matchmaking, the
 * handshake answer sends the login, its acceptance sends a join request, a refusal tries another
 * room, and an accepted room loads the match scene. Quick play runs on a ticket, a polling loop
 * and a match-ready message. Match messages have to be held before a scene load begins, or early
 * ones would find no coordinator to receive them.
 */
#include "net/NetworkCallbacks.hpp"

#include <string>

#include "account/ClientUserDataManager.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/MainThread.hpp"
#include "engine/Scene.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/scene/SceneManager.hpp"
#include "loadout_menus/TestEditLoudoutPanel.hpp"
#include "multiplayer/ClientConnectionStatus.hpp"
#include "multiplayer/ClientLevelLoader.hpp"
#include "multiplayer/ClientLobbyUIManager.hpp"
#include "multiplayer/ClientMatchData.hpp"
#include "multiplayer/MultiplayerErrorPanel.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/LoginIdCheck.hpp"
#include "net/Simple1V1BackendMatchmaking.hpp"
#include "net/Simple1V1BackendMatchmakingUI.hpp"
#include "net/messages/ClientIdData.hpp"
#include "net/messages/ClientNameData.hpp"
#include "net/messages/LobbyRoomsInfoData.hpp"
#include "net/messages/Message.hpp"
#include "net/messages/QuickPlayIDData.hpp"
#include "net/messages/QuickPlayPollingResultData.hpp"
#include "net/messages/Tags.hpp"

namespace Tallowick::Wrenfall {

namespace {
// The player record's running-environment setting; without a record the game runs locally.
bool RunsLocally() {
    const ClientUserDataManager* record = ClientUserDataManager::Instance();
    return !record || record->IsRunningLocally();
}

const auto registration = engine::Register<NetworkCallbacks>("NetworkCallbacks")
                              .Field("maxTimeOutHandShakeCount", &NetworkCallbacks::maxTimeOutHandShakeCount)
                              .Field("clientdata", &NetworkCallbacks::clientdata);

constexpr const char* MatchSceneName = "MultiGame";
// Every lobby request carries this loadout text.
constexpr const char* LobbyLoadout = "11000";

// Without a player record a default ClientNameData is used, so the login and polling requests
// still go out.
ClientNameData LoginName() {
    const ClientUserDataManager* record = ClientUserDataManager::Instance();
    return record ? ClientNameData(record->ClientUserName, record->MyEntity.Id) : ClientNameData();
}

// Both flags are needed: with UseSocialLogin alone, GlobalClientManager asks the backend for a
// server instead of waiting for a match.
bool UsesBackendMatchmaking(const GlobalClientManager& manager) {
    return manager.UseSocialLogin && manager.UseBackendMatchMaking;
}

// The lobby screen, which may be absent; its absence is one log line naming the step skipped.
ClientLobbyUIManager* LobbyScreen(const char* step) {
    ClientLobbyUIManager* screen = ClientLobbyUIManager::Instance();
    if (!screen) engine::Debug::Log(std::string("No ClientLobbyUIManager to ") + step + "; skipped");
    return screen;
}
} // namespace

void NetworkCallbacks::SetIsHandShaked(bool value) {
    isHandShaked = value;
    // Reset for either value, so that after a false the next handshake loop has its full number of
    // sends.
    currentHandShakeCount = 0;
}

void NetworkCallbacks::Start() {
    // Without a manager there is no connection to listen to.
    // SetUpMessageListenersIfNotBeenSetUpAlready can still subscribe later.
    if (!GlobalClientManager::Instance()) return;
    if (ClientLobbyUIManager* screen = LobbyScreen("SetLoadingPanelVisibility"))
        screen->SetLoadingPanelVisibility(false);
    Subscribe();
}

void NetworkCallbacks::SetUpMessageListenersIfNotBeenSetUpAlready() {
    Subscribe();
    engine::Debug::Log("set up message listeners in SetUpMessageListenersIfNotBeenSetUpAlready");
}

void NetworkCallbacks::Subscribe() {
    GlobalClientManager* manager = GlobalClientManager::Instance();
    // Start and the hosted connect both lead here, in either order. A second subscription would
    // handle each message twice, for instance sending two join requests after one login. Without a
    // manager isInit stays false, so a later call can still succeed.
    if (isInit || !manager) return;
    subscriptionId = manager->Client().SubscribeMessageReceived(
        [self = engine::Ref<NetworkCallbacks>(this)](const platform::ReceivedMessage& received) {
            if (NetworkCallbacks* callbacks = self.Get()) callbacks->OnMessage(received);
        });
    isInit = true;
}

void NetworkCallbacks::Unsubscribe() {
    if (!isInit) return;
    if (GlobalClientManager* manager = GlobalClientManager::Instance())
        manager->Client().UnsubscribeMessageReceived(subscriptionId);
    isInit = false;
}

// Read by OnDestroy: when the whole application closes, losing this object is expected and must
// not raise the error panel.
void NetworkCallbacks::OnApplicationQuit() { applicationQuitting = true; }

void NetworkCallbacks::OnDestroy() {
    Unsubscribe();
    engine::Debug::Log("Network Callbacks got desotyred");
    if (applicationQuitting) return;
    // A scene being closed destroys its objects before it reads as unloaded, so
    // whether it stays loaded is known only once the frame is over.
    engine::Scene* scene = gameObject->GetScene();
    // Captures the scene and not this object, which is gone by the time the callback runs. If the
    // scene is still loaded then, the object was removed on its own and can no longer handle the
    // server's messages, so the player is told.
    engine::MainThread::Post([scene] {
        if (!scene || !scene->isLoaded) return;
        ClientUserDataManager* record = ClientUserDataManager::Instance();
        if (!record) return;
        if (ClientConnectionStatus* banner = record->GetClientConnectionStatus())
            banner->TurnOnConnectionStatusTextAndSetText("Fatal error, Network Callbacks got Destroied", 0.0f);
        if (MultiplayerErrorPanel* panel = record->GetMultiplayerErrorPanel())
            panel->EnableErrorDisplayAndSetErroTextToDisplay("Set Up Error", " Network Callbacks got Destroied");
    });
}

// ---------------------------------------------------------------- dispatch

void NetworkCallbacks::OnMessage(const platform::ReceivedMessage& received) {
    // Bytes that do not decode are dropped here, so Dispatch works only on whole messages.
    if (const std::optional<Message> message = Message::TryDecode(received.bytes)) Dispatch(*message);
}

void NetworkCallbacks::Dispatch(const Message& message) {
    // Where a case reads a payload, one that fails to deserialize is dropped without calling the
    // handler. Unlisted tags are ignored, since the same client also serves other subscribers,
    // such as the match coordinator.
    switch (message.tag) {
        case Tags::LobbyJoinRoomDenied: {
            LobbyRoomsInfoData info;
            if (message.TryDeserialize(info)) OnLobbyJoinRoomDenied(info.Rooms);
            break;
        }
        case Tags::LobbyJoinRoomAccepted: {
            InRoomData room;
            if (message.TryDeserialize(room)) OnLobbyJoinRoomAccepted(room);
            break;
        }
        case Tags::LobbyRoomsInfoUpdates: {
            LobbyRoomsInfoData info;
            if (message.TryDeserialize(info)) OnRoomListUpdate(info.Rooms);
            break;
        }
        case Tags::CreateRoomRequestAccepted: {
            RoomRequestData request;
            if (message.TryDeserialize(request)) OnCreateRoomRequestAccepted(request);
            break;
        }
        case Tags::CreateRoomRequestRejected:
            OnCreateRoomRequestRejected();
            break;
        case Tags::InRoomStartGameRequestAccepted:
            OnInRoomStartGameRequestAccepted();
            break;
        case Tags::InRoomPlayerListChanged: {
            InRoomData room;
            if (message.TryDeserialize(room)) InRoomPlayerListChanged(room);
            break;
        }
        case Tags::OnQuickPlayTimeOut:
            if (IgnoredAfterCancel("time-out")) break;
            if (ClientLobbyUIManager* screen = LobbyScreen("OnErrorPopUp"))
                screen->OnErrorPopUp("No matches found within in 10 seconds, please try again");
            break;
        case Tags::LoginRequestAccepted: {
            ClientIdData id;
            if (message.TryDeserialize(id)) OnLoginAccept(id.Id);
            break;
        }
        case Tags::HandShake:
            OnHandShake();
            break;
        case Tags::ServerQuickPlayIDResponse: {
            QuickPlayIDData ticket;
            if (!message.TryDeserialize(ticket) || IgnoredAfterCancel("ticket")) break;
            engine::Debug::Log("My ticket id is " + ticket.ticketID);
            // One polling loop at a time.
            StopCoroutine(quickPlayMatchMakingQueueRoutine);
            quickPlayMatchMakingQueueRoutine = StartCoroutine(FindMatch());
            break;
        }
        case Tags::PollingQuickPlayQueneResponse: {
            QuickPlayPollingResultData polled;
            // A false result is ignored, which leaves the polling loop to ask again. A true one
            // only ends the polling; the scene load waits for MatchReadyServerResponse.
            if (!message.TryDeserialize(polled) || !polled.result) break;
            if (IsRunning(quickPlayMatchMakingQueueRoutine))
                StopCoroutine(quickPlayMatchMakingQueueRoutine);
            else
                engine::Debug::LogError("matchmaking error pop up!");
            break;
        }
        case Tags::MatchReadyServerResponse:
            if (!IgnoredAfterCancel("match ready")) OnMatchReady(message);
            break;
        default:
            break;
    }
}

void NetworkCallbacks::OnHandShake() {
    // The handshake is repeated until it is answered, so more than one answer can arrive. Only the
    // first may send a login request.
    if (isHandShaked) return;
    isHandShaked = true;
    engine::Debug::Log("hand shaked");
    ShowStatus("Hand Shake Completed, Start login in process..");
    if (GlobalClientManager* manager = GlobalClientManager::Instance())
        manager->Send(Message::Create(Tags::LoginRequest, LoginName()));
}

void NetworkCallbacks::OnMatchReady(const Message& message) {
    QuickPlayIDData ticket;
    if (!message.TryDeserialize(ticket)) return;
    // Polling ends as soon as the match is known, so no further queue requests go out while the
    // scene loads.
    StopCoroutine(quickPlayMatchMakingQueueRoutine);
    if (ClientLobbyUIManager* screen = LobbyScreen("OnQuickPlayMatchFound")) screen->OnQuickPlayMatchFound();
    // Also ends FindMatch at its first check, should a late ticket start the loop again.
    isMatchFound = true;
    if (clientdata)
        clientdata->SetMatchId(ticket.ticketID);
    else
        engine::Debug::LogWarning("No ClientMatchData to keep match id " + ticket.ticketID + " in");
    if (GlobalClientManager* manager = GlobalClientManager::Instance()) manager->HoldMatchMessages();
    engine::SceneManager::LoadScene(MatchSceneName, engine::LoadSceneMode::Single);
    engine::Debug::Log("match is ready, join the room and load the map");
}

void NetworkCallbacks::CancelQuickPlay() {
    StopCoroutine(quickPlayMatchMakingQueueRoutine);
    // Stopping the loop is not enough, because answers may already be on their way. The flag makes
    // Dispatch ignore a ticket, time-out or match-ready message that arrives after the cancel.
    quickPlayCancelled = true;
}

// Besides answering, this writes the log line, so it is called once per message. In the ticket
// case it comes after the deserializing, so an unreadable ticket is not logged as a cancelled one.
bool NetworkCallbacks::IgnoredAfterCancel(const char* answer) const {
    if (quickPlayCancelled)
        engine::Debug::Log(std::string("quick play was cancelled; the queue's ") + answer + " is ignored");
    return quickPlayCancelled;
}

// Sends the first request at once and then one per QuickPlayPollSeconds. It has no time limit of
// its own: it runs until isMatchFound is set or the coroutine is stopped by a cancel, a newer
// ticket, a positive poll or the match-ready message.
engine::Routine NetworkCallbacks::FindMatch() {
    for (;;) {
        if (isMatchFound) {
            engine::Debug::Log("Match found");
            co_return;
        }
        engine::Debug::Log("finding match");
        if (GlobalClientManager* manager = GlobalClientManager::Instance())
            manager->Send(Message::Create(Tags::PollingQuickPlayQueneRequest, LoginName()));
        co_await engine::WaitForSeconds(QuickPlayPollSeconds);
    }
}

// ---------------------------------------------------------------- login and rooms

void NetworkCallbacks::OnLoginAccept(uint16_t id) {
    engine::Debug::Log("logged in sucess");
    if (ClientLobbyUIManager* screen = LobbyScreen("SetLoadingPanelVisibility"))
        screen->SetLoadingPanelVisibility(false);
    GlobalClientManager* manager = GlobalClientManager::Instance();
    if (!manager) return;
    manager->PlayerId = id;
    LoginIdCheck::Agree(manager->ConnectionClientId(), id);
    // Each login starts the room search afresh, so a room refused after an earlier login may be
    // asked for again.
    roomsTried.clear();
    // Only this mode joins a room straight from login. With the testing flag set, no join is sent
    // and the sign-in panel is hidden instead.
    if (UsesBackendMatchmaking(*manager) && !manager->UseBackendButtonLocallyDuringTesting) {
        ShowStatus("Login in Success, Joining Game...");
        if (!RunsLocally()) {
            const Simple1V1BackendMatchmaking* matchmaking = Simple1V1BackendMatchmaking::Instance();
            GlobalClientManager::roomName = matchmaking ? matchmaking->myMatchId : std::string();
            engine::Debug::Log("sending room with match id " + GlobalClientManager::roomName);
        } else {
            GlobalClientManager::roomName = "LocalTestingRoom";
            engine::Debug::Log("sending room name LocalTestingRoom");
        }
        SendJoinRequest(GlobalClientManager::roomName);
        return;
    }
    if (manager->UseBackendButtonLocallyDuringTesting) {
        engine::Debug::Log("we are using Backend for local testing");
        ClientLobbyUIManager* screen = LobbyScreen("hide the backend sign-in panel");
        if (screen && screen->backendLogInPanel) screen->backendLogInPanel->SetActive(false);
    }
}

void NetworkCallbacks::SendJoinRequest(const std::string& room) {
    // Recorded before the send, so that when the refusal comes back the room is already marked as
    // tried.
    roomsTried.insert(room);
    if (GlobalClientManager* manager = GlobalClientManager::Instance())
        manager->Send(Message::Create(Tags::LobbyJoinRoomRequest, RoomRequestData(room, 0, LobbyLoadout)));
}

// Tries the listed rooms one refusal at a time. If A was refused and the list is A, B, C, then A
// is skipped as tried, B is requested and the method returns. A refusal of B comes back as a new
// message and leads to C. Once all the listed rooms have been tried, the loop falls through to the
// "No Room" text. Without roomsTried, A would be requested again and again.
void NetworkCallbacks::OnLobbyJoinRoomDenied(const std::vector<RoomDisplayData>& rooms) {
    engine::Debug::Log("join room Room failed ");
    for (const RoomDisplayData& room : rooms) engine::Debug::Log("available room with name is " + room.Name);
    const GlobalClientManager* manager = GlobalClientManager::Instance();
    if (manager && UsesBackendMatchmaking(*manager)) {
        // One request at a time, so the client never lands in two rooms.
        for (const RoomDisplayData& room : rooms) {
            if (roomsTried.contains(room.Name)) continue;
            engine::Debug::Log("Tring to join vailable room " + room.Name);
            GlobalClientManager::roomName = room.Name;
            SendJoinRequest(room.Name);
            return;
        }
    } else if (!rooms.empty()) {
        // Outside backend matchmaking no other room is joined automatically; only an empty list
        // goes on to the message below.
        return;
    }
    if (Simple1V1BackendMatchmakingUI* panel = Simple1V1BackendMatchmakingUI::Instance())
        panel->SetMatchStatusText("No Room on server for you\nPlease try again", 2.0f, false, false, true);
}

void NetworkCallbacks::OnLobbyJoinRoomAccepted(const InRoomData&) {
    engine::Debug::Log("Join Room sucess");
    const GlobalClientManager* manager = GlobalClientManager::Instance();
    // Only backend matchmaking goes straight from an accepted room to the match scene. Otherwise
    // the hold begins in OnInRoomStartGameRequestAccepted.
    if (!manager || !UsesBackendMatchmaking(*manager)) return;
    ShowStatus("Joined Game, Loading Game Scene...");
    ClientLevelLoader* loader = ClientLevelLoader::Instance();
    if (!loader) {
        engine::Debug::LogError("No ClientLevelLoader to load the match scene");
        return;
    }
    // Fetched again because the pointer above is const and starting a hold changes the manager.
    if (GlobalClientManager* owner = GlobalClientManager::Instance()) owner->HoldMatchMessages();
    // Runs when the load is over. A failed load returns early, so the server is not told that the
    // scene is ready. This object may have gone with the old scene, so self guards only the status
    // text; the loaded event goes out through the manager, which survives scene loads.
    loader->LoadMap(MatchSceneName, [self = engine::Ref<NetworkCallbacks>(this)](engine::AsyncOperation& done) {
        if (done.HasFailed()) return;
        if (self) self->ShowStatus("Loaded Game Scene, Loading Main Map...");
        engine::Debug::Log("Client connected to room, requesting map");
        if (GlobalClientManager* owner = GlobalClientManager::Instance())
            owner->Send(Message::Create(Tags::InRoomLoadedSceneSucessfulEvent));
    });
}

void NetworkCallbacks::OnInRoomStartGameRequestAccepted() {
    // The lobby loads the match scene next; what the server sends meanwhile waits for its coordinator.
    if (GlobalClientManager* manager = GlobalClientManager::Instance()) manager->HoldMatchMessages();
    // Only the developer test scene has the panel.
    if (TestEditLoudoutPanel* panel = TestEditLoudoutPanel::Instance()) panel->OnStartButtonPressed();
}

void NetworkCallbacks::InRoomPlayerListChanged(const InRoomData&) {}
void NetworkCallbacks::OnRoomListUpdate(const std::vector<RoomDisplayData>&) {}
void NetworkCallbacks::OnCreateRoomRequestAccepted(const RoomRequestData&) {}
void NetworkCallbacks::OnCreateRoomRequestRejected() {}

// ---------------------------------------------------------------- feedback

void NetworkCallbacks::ShowStatus(const std::string& text) {
    ClientUserDataManager* record = ClientUserDataManager::Instance();
    // A missing record or banner costs only the display: the text goes to the log and the login
    // steps continue.
    if (ClientConnectionStatus* banner = record ? record->GetClientConnectionStatus() : nullptr)
        banner->TurnOnConnectionStatusTextAndSetText(text, 0.0f);
    else
        engine::Debug::Log("No status banner to show: " + text);
}

} // namespace Tallowick::Wrenfall
