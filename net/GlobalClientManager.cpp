/*
 * Opens the connection to the game server, logs the player in or starts the handshake, and sends
 * the game's messages. Start picks the path from the settings: a local connect, a request to the
 * backend for a server, or nothing until another step calls in. A connect handed to the client
 * goes through WhileAlive, which numbers it so that only the newest attempt reaches its result
 * handler. A local result leads to a retry, the login window or a login request; a hosted one
 * leads to the message listeners and then the handshake loop. HoldMatchMessages and
 * SubscribeMatchMessages share one buffer that bridges the time until the match scene listens.
 */
#include "net/GlobalClientManager.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "account/ClientUserDataManager.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/NumberText.hpp"
#include "engine/World.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "multiplayer/ClientConnectionStatus.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientLevelLoader.hpp"
#include "multiplayer/ClientLobbyUIManager.hpp"
#include "multiplayer/MultiplayerErrorPanel.hpp"
#include "net/LoginManager.hpp"
#include "net/NetworkCallbacks.hpp"
#include "net/Simple1V1BackendMatchmakingUI.hpp"
#include "net/messages/ClientNameData.hpp"
#include "net/messages/Tags.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/realtime/RealtimeError.hpp"

namespace Tallowick::Wrenfall {

namespace {
// The player record's running-environment setting; without a record the game runs locally.
bool RunsLocally() {
    const ClientUserDataManager* record = ClientUserDataManager::Instance();
    return !record || record->IsRunningLocally();
}

// The two hosted ports are not among the registered fields. They stay 0, which IsPortNumber
// refuses, until code such as OnAllocation sets them.
const auto registration =
    engine::Register<GlobalClientManager>("GlobalClientManager")
        .Field("UseBackendButtonLocallyDuringTesting", &GlobalClientManager::UseBackendButtonLocallyDuringTesting)
        .Field("UseSocialLogin", &GlobalClientManager::UseSocialLogin)
        .Field("UseBackendMatchMaking", &GlobalClientManager::UseBackendMatchMaking)
        .Field("IpAdress", &GlobalClientManager::IpAdress)
        .Field("Port", &GlobalClientManager::Port)
        .Field("localServerAddress", &GlobalClientManager::localServerAddress)
        .Field("localServerPort", &GlobalClientManager::localServerPort)
        .Field("hostedServerSessionId", &GlobalClientManager::hostedServerSessionId)
        .Field("hostedServerBuildId", &GlobalClientManager::hostedServerBuildId);

engine::Ref<GlobalClientManager> instance;

// Has to pass before a port is cast to uint16_t, because the cast wraps: 65536 would become 0 and
// 70000 would become 4464. It also refuses 0, the value of a port nobody has set.
bool IsPortNumber(int port) { return port > 0 && port <= 65535; }

std::string Seconds(float seconds) { return engine::NumberText::ToString(seconds); }
} // namespace

GlobalClientManager* GlobalClientManager::Instance() { return instance.Get(); }

// Doubles the first wait once per retry already done and then caps it. Retries 0 to 4 give 1, 2,
// 4, 8 and 10 s, the last being 16 before the cap, so a full series waits 25 s in all.
float GlobalClientManager::LocalRetryWaitSeconds(int retry) {
    float wait = FirstLocalRetryWaitSeconds;
    for (int i = 0; i < retry; ++i) wait *= 2.0f;
    return std::min(wait, LongestLocalRetryWaitSeconds);
}

void GlobalClientManager::Awake() {
    // A duplicate leaves before it touches the shared reference, so the first copy keeps its
    // connection and the subscriptions made on it.
    if (instance && instance.Get() != this) {
        engine::Debug::Log("destory Another GlobalClientManager");
        Destroy(gameObject);
        return;
    }
    // Called only to fill the cache early; the result is not needed here and may be null.
    networkCallbacks();
    instance = this;
    DontDestroyOnLoad(gameObject);
    // A dropped connection is only logged here. The retries belong to OnLocalConnect, which hears
    // about connects that fail, not about connections lost later.
    client->SetDisconnectedHandler(
        [](const std::string& reason) { engine::Debug::LogWarning("lost the connection to the server: " + reason); });
    RegisterOperation("ConnectToLocalServer", [this] { ConnectToLocalServer(); });
    RegisterOperation("ConnectToHostedServer", [this] { ConnectToHostedServer(); });
}

void GlobalClientManager::OnDestroy() {
    // A duplicate's destruction runs this too, so the reference is cleared only by the copy it
    // names.
    if (instance.Get() == this) instance = nullptr;
}

NetworkCallbacks* GlobalClientManager::networkCallbacks() {
    // Searches again whenever the cached reference is empty, so a scene loaded later can still
    // supply the object. The result can be null, and callers have to check it.
    if (!cachedNetworkCallbacks) cachedNetworkCallbacks = engine::Object::FindObjectOfType<NetworkCallbacks>();
    return cachedNetworkCallbacks.Get();
}

void GlobalClientManager::Start() {
    // A copy that a reopened lobby brought goes at the end of its first frame: it must not connect.
    if (instance.Get() != this) return;
    // NetworkCallbacks needs a level loader to bring in the match scene once a room is joined, so
    // one is created if no scene has supplied it.
    if (!ClientLevelLoader::Instance()) {
        engine::Debug::Log("creating levelloader");
        engine::GameObject::Create("ClientLevelLoader")->AddComponent<ClientLevelLoader>();
    }
    // This flag decides first: while it is set, no local connect starts here, whatever
    // UseBackendButtonLocallyDuringTesting says.
    if (UseSocialLogin) {
        // With backend matchmaking the match found later names the server.
        if (!UseBackendMatchMaking) RequestHostedServer();
        return;
    }
    // In the backend-testing mode sign-in connects once the player is known.
    if (!UseBackendButtonLocallyDuringTesting) ConnectToLocalServer();
}

// ---------------------------------------------------------------- hosted server

void GlobalClientManager::RequestHostedServer() {
    // OnHostedConnect takes this panel down again once the connect succeeds.
    if (ClientLobbyUIManager* screen = ClientLobbyUIManager::Instance()) screen->SetLoadingPanelVisibility(true);
    platform::IBackendClient* backend = platform::BackendClient::Current();
    if (!backend) {
        engine::Debug::LogError("No backend client to ask for a game server");
        return;
    }
    platform::RequestMultiplayerServerRequest request;
    request.sessionId = hostedServerSessionId;
    request.buildId = hostedServerBuildId;
    request.preferredRegions = {"NorthEurope"};
    // The answer comes later, when the manager may be gone, so the callback holds an engine::Ref
    // and tests it instead of capturing a bare pointer.
    backend->RequestMultiplayerServer(
        request,
        [self = engine::Ref<GlobalClientManager>(this)](const platform::RequestMultiplayerServerResponse& server) {
            if (self) self->OnAllocation(server);
        },
        [](const platform::BackendError& error) { engine::Debug::Log("obj. " + std::string(error.CodeName())); });
}

void GlobalClientManager::OnAllocation(const platform::RequestMultiplayerServerResponse& server) {
    engine::Debug::Log(server.state);
    engine::Debug::Log("server ipv4 is " + server.IPV4Address);
    if (!server.ports.empty()) engine::Debug::Log("port num is " + std::to_string(server.ports.front().num));
    for (size_t i = 0; i < server.ports.size(); ++i) {
        const platform::ServerPort& port = server.ports[i];
        engine::Debug::Log(std::to_string(i) + " " + port.name + " " + std::to_string(port.num) + " " + port.protocol);
    }
    // One port for TCP and one for UDP; anything less is no server to connect to.
    if (server.ports.size() < 2) {
        engine::Debug::LogWarning("the allocated server lists " + std::to_string(server.ports.size()) +
                                  " ports, not the two it needs");
        ShowError("Server not available", "Please Try again.");
        return;
    }
    // Ports are taken by position and further ones are ignored: a list of 30000 and 30001 gives
    // tcp_port 30000 and udp_port 30001. All three fields have to be set before
    // ConnectToHostedServer, which reads them instead of taking arguments.
    IpAdress = server.IPV4Address;
    tcp_port = server.ports[0].num;
    udp_port = server.ports[1].num;
    engine::Debug::Log("server is active");
    ConnectToHostedServer();
}

void GlobalClientManager::ConnectToHostedServer() {
    engine::Debug::Log("trying to connect to server");
    ShowStatus("Connecting To Server...");
    if (!IsPortNumber(tcp_port) || !IsPortNumber(udp_port)) {
        // No connect starts here, so the attempt number is raised by hand. Otherwise an older
        // connect still under way could complete afterwards and report on top of this failure.
        // Calling the handler directly gives refused ports the same error panel as a failed
        // connect.
        ++connectAttempt;
        OnHostedConnect(platform::ConnectResult{false, 0, "no server ports"});
        return;
    }
    // The result reaches OnHostedConnect unless a newer attempt or Disconnect has raised
    // connectAttempt in the meantime.
    client->ConnectInBackground(IpAdress, static_cast<uint16_t>(tcp_port), static_cast<uint16_t>(udp_port), true,
                                WhileAlive(&GlobalClientManager::OnHostedConnect));
}

void GlobalClientManager::OnHostedConnect(const platform::ConnectResult& result) {
    // A failed hosted connect is not retried, unlike a local one. The search panel closes and the
    // next try is left to the player.
    if (!result.connected) {
        engine::Debug::LogWarning("hosted connect failed: " + result.error);
        if (Simple1V1BackendMatchmakingUI* panel = Simple1V1BackendMatchmakingUI::Instance())
            panel->SetFindMatchProgressPanelVisibilities(false);
        ShowError("Server not available", "Please Try again.");
        return;
    }
    ShowStatus("Connected To Server, starting hand Shake");
    engine::Debug::Log("connected to remote server");
    // The listeners have to be in place before the handshake starts. Without them nothing would
    // note the server's answer, and the loop would run on to its time-out. The call subscribes
    // only once, so repeating it after a reconnect does no harm.
    if (NetworkCallbacks* callbacks = networkCallbacks())
        callbacks->SetUpMessageListenersIfNotBeenSetUpAlready();
    else
        engine::Debug::LogWarning("please put at least one NetworkCallbacks in the scene please");
    if (ClientLobbyUIManager* screen = ClientLobbyUIManager::Instance()) screen->SetLoadingPanelVisibility(false);
    const ClientUserDataManager* record = ClientUserDataManager::Instance();
    engine::Debug::Log("client name is " + (record ? record->ClientUserName : std::string()));
    StartHandShakeProcess();
}

// ---------------------------------------------------------------- local server

void GlobalClientManager::ConnectToLocalServer() { BeginLocalConnect(LocalConnect::Local, false); }

void GlobalClientManager::ConnectToLocalServerAfterLoggedIn() { BeginLocalConnect(LocalConnect::AfterLoggedIn, false); }

void GlobalClientManager::BeginLocalConnect(LocalConnect kind, bool isRetry) {
    // A fresh connect cancels a waiting retry and gets the full number of retries back. A retry
    // must do neither: it runs inside that same coroutine, and its count has to go on towards the
    // limit.
    if (!isRetry) {
        StopCoroutine(localRetryRoutine);
        localRetriesDone = 0;
    }
    // Kept so that a retry repeats the same kind of connect.
    lastLocalConnect = kind;
    // Only the Local kind copies the settings into Port and IpAdress. AfterLoggedIn connects to
    // whatever they already hold, so they have to be set before it is called.
    if (kind == LocalConnect::Local) {
        Port = localServerPort;
        IpAdress = localServerAddress;
    } else {
        ShowStatus("Connecting To Server...");
    }
    if (!IsPortNumber(Port)) {
        // Raised so that an older connect cannot report after this refusal. Because the refusal
        // goes through OnLocalConnect, it uses up the normal retries with their waits: a Port that
        // stays 0 brings up the error panel after about 25 s.
        ++connectAttempt;
        OnLocalConnect(platform::ConnectResult{false, 0, "port " + std::to_string(Port) + " is no port number"});
        return;
    }
    client->ConnectInBackground(IpAdress, static_cast<uint16_t>(Port), true,
                                WhileAlive(&GlobalClientManager::OnLocalConnect));
}

void GlobalClientManager::OnLocalConnect(const platform::ConnectResult& result) {
    if (!result.connected) {
        // The count is of retries already made. The first failure sees 0 and waits 1 s; the sixth
        // sees 5 and gives up, so one series makes at most six connects.
        if (localRetriesDone >= MaxLocalConnectRetries) {
            engine::Debug::LogWarning("local connect failed after " + std::to_string(localRetriesDone) +
                                      " retries: " + result.error);
            ShowError("Server not available", "Please Try again.");
            return;
        }
        const float wait = LocalRetryWaitSeconds(localRetriesDone);
        engine::Debug::Log("local connect failed, trying again in " + Seconds(wait) + " s");
        // The handle is kept so that Disconnect or a fresh connect can stop the wait.
        localRetryRoutine = StartCoroutine(RetryLocalConnectAfter(wait));
        return;
    }
    localRetriesDone = 0;
    // The login window is used only outside the testing mode and when the record does not say the
    // game runs locally. In both other cases the record's name and id are sent at once, without
    // asking the player.
    if (!UseBackendButtonLocallyDuringTesting && !RunsLocally()) {
        if (LoginManager* login = LoginManager::Instance())
            login->StartLoginProcess();
        else
            engine::Debug::Log("No LoginManager to ask for a name; skipped");
        return;
    }
    ShowStatus("Connected To Server, Joining Game...");
    const ClientUserDataManager* record = ClientUserDataManager::Instance();
    const std::string name = record ? record->ClientUserName : std::string();
    const std::string backendId = record ? record->MyEntity.Id : std::string();
    engine::Debug::Log("sending my name " + name + " to server to log in ");
    engine::Debug::Log("sending my BackendID " + backendId + " to server to log in ");
    Send(Message::Create(Tags::LoginRequest, ClientNameData(name, backendId)));
}

engine::Routine GlobalClientManager::RetryLocalConnectAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Counted before connecting, because a refused port calls OnLocalConnect within the next call,
    // and that has to pick its wait from the new count.
    ++localRetriesDone;
    BeginLocalConnect(lastLocalConnect, true);
}

// ---------------------------------------------------------------- handshake

void GlobalClientManager::StartHandShakeProcess() {
    // Two loops side by side would raise the same count and reach the time-out after half the
    // time.
    StopCoroutine(handShakeRoutine);
    handShakeRoutine = StartCoroutine(HandShakeRoutine());
}

engine::Routine GlobalClientManager::HandShakeRoutine() {
    if (!networkCallbacks()) {
        engine::Debug::LogError("why is network callbakcs being null");
        ShowStatus("Failed to Send hand Shake");
        ShowError("Set Up Error", "Please Restart the game and try again.");
        if (Simple1V1BackendMatchmakingUI* panel = Simple1V1BackendMatchmakingUI::Instance())
            panel->SetFindMatchProgressPanelVisibilities(false);
        co_yield nullptr;
        co_return;
    }
    // The check comes before each send, so an answer within one wait ends it at the next pass.
    for (;;) {
        // Fetched anew on each pass, since the object may be destroyed during the wait. The loop
        // then ends without an error panel.
        NetworkCallbacks* callbacks = networkCallbacks();
        if (!callbacks || callbacks->IsHandShaked()) co_return;
        // Raised before the comparison, so the limit is the number of handshakes sent. With a
        // limit of 3, sends go out at 0, 3 and 6 s, and the pass at 9 s shows the error. The count
        // lives in NetworkCallbacks, where SetIsHandShaked puts it back to 0.
        ++callbacks->currentHandShakeCount;
        if (callbacks->currentHandShakeCount > callbacks->maxTimeOutHandShakeCount) {
            ShowError("Find Match error", "Please Try again.");
            if (Simple1V1BackendMatchmakingUI* panel = Simple1V1BackendMatchmakingUI::Instance())
                panel->SetFindMatchProgressPanelVisibilities(false);
            co_return;
        }
        engine::Debug::Log("Sending HandShake meesage");
        ShowStatus("Sending hand Shake");
        try {
            Send(Message::Create(Tags::HandShake));
        } catch (const platform::RealtimeError& e) {
            // Counted as unanswered, so the time-out still tells the player.
            engine::Debug::LogWarning(std::string("hand shake not sent: ") + e.what());
        }
        co_await engine::WaitForSeconds(HandShakeIntervalSeconds);
    }
}

// ---------------------------------------------------------------- sending and feedback

void GlobalClientManager::Disconnect() {
    // Raised before the client closes, so that the callback of a connect still under way fails the
    // check in WhileAlive. Otherwise its failure could start the local retries again just after
    // the caller asked to disconnect.
    ++connectAttempt;
    StopCoroutine(localRetryRoutine);
    client->Disconnect();
}

void GlobalClientManager::Send(const Message& message) {
    const std::vector<uint8_t> bytes = message.Encode();
    client->SendReliable(bytes);
}

void GlobalClientManager::SendIfConnected(const Message& message) {
    GlobalClientManager* manager = Instance();
    if (!manager) {
        engine::Debug::LogWarning("No GlobalClientManager to send tag " + std::to_string(message.tag) + " through");
        return;
    }
    // Only RealtimeError is turned into a warning; another kind of exception still reaches the
    // caller.
    try {
        manager->Send(message);
    } catch (const platform::RealtimeError& e) {
        engine::Debug::LogWarning("tag " + std::to_string(message.tag) + " not sent: " + e.what());
    }
}

// ---------------------------------------------------------------- match messages before the coordinator

void GlobalClientManager::HoldMatchMessages() {
    // A non-zero id means a hold is already running. NetworkCallbacks asks for one from several
    // places, and a second start would throw away what is held and then store each new message
    // twice.
    if (holdSubscriptionId != 0) return;
    heldMatchMessages.clear();
    heldMatchBytes = 0;
    loggedHeldOverflow = false;
    holdSubscriptionId = client->SubscribeMessageReceived(
        [self = engine::Ref<GlobalClientManager>(this)](const platform::ReceivedMessage& received) {
            GlobalClientManager* manager = self.Get();
            // Decoding serves only to read the tag. What is stored is the message as received, so
            // the coordinator's handler gets it in the same form as a live one.
            const std::optional<Message> message = manager ? Message::TryDecode(received.bytes) : std::nullopt;
            if (!message || !ClientGameManager::HandlesTag(message->tag)) return;
            // The limit is on total bytes, not on the number of messages. With 1,048,000 bytes
            // held, a message of 576 bytes still fits exactly, while one of 577 is dropped. The
            // flag keeps this to one warning per hold.
            if (manager->heldMatchBytes + received.bytes.size() > MaxHeldMatchBytes) {
                if (!manager->loggedHeldOverflow)
                    engine::Debug::LogWarning("match messages before the match scene passed " +
                                              std::to_string(MaxHeldMatchBytes) + " bytes; later ones are dropped");
                manager->loggedHeldOverflow = true;
                return;
            }
            manager->heldMatchBytes += received.bytes.size();
            manager->heldMatchMessages.push_back(received);
        });
}

int GlobalClientManager::SubscribeMatchMessages(platform::RealtimeClient::MessageHandler handler) {
    // The buffer is emptied and the hold ended before the new handler subscribes, so no message is
    // both stored and delivered live. With no hold running, the list is normally empty and this is
    // a plain subscribe.
    std::vector<platform::ReceivedMessage> held = std::move(heldMatchMessages);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly.
    heldMatchMessages.clear();
    heldMatchBytes = 0;
    if (holdSubscriptionId != 0) client->UnsubscribeMessageReceived(holdSubscriptionId);
    holdSubscriptionId = 0;
    const int id = client->SubscribeMessageReceived(handler);
    // The handler runs here before the caller has received the id, so it must not depend on
    // knowing its own subscription.
    for (const platform::ReceivedMessage& received : held) handler(received);
    return id;
}

void GlobalClientManager::ShowStatus(const std::string& text) {
    ClientUserDataManager* record = ClientUserDataManager::Instance();
    // Either the record or its banner may be missing. The text then goes to the log, and
    // connecting carries on without a display.
    if (ClientConnectionStatus* banner = record ? record->GetClientConnectionStatus() : nullptr)
        banner->TurnOnConnectionStatusTextAndSetText(text, 0.0f);
    else
        engine::Debug::Log("No status banner to show: " + text);
}

void GlobalClientManager::ShowError(const std::string& upper, const std::string& lower) {
    ClientUserDataManager* record = ClientUserDataManager::Instance();
    if (MultiplayerErrorPanel* panel = record ? record->GetMultiplayerErrorPanel() : nullptr)
        panel->EnableErrorDisplayAndSetErroTextToDisplay(upper, lower);
    else
        engine::Debug::LogWarning("No error panel to show: " + upper + " / " + lower);
}

// Wraps a result handler so that a late answer is dropped when the manager is gone or the number
// has moved on. If connect A gets number 1 and connect B then gets 2, A's completion compares 1
// with 2 and is ignored, so it cannot start a retry against B.
template <class Handler>
platform::RealtimeClient::ConnectCallback GlobalClientManager::WhileAlive(Handler handler) {
    // A connect replaced by a newer one completes as failed; only the newest one counts.
    const int attempt = ++connectAttempt;
    return [self = engine::Ref<GlobalClientManager>(this), handler, attempt](const platform::ConnectResult& result) {
        GlobalClientManager* manager = self.Get();
        if (manager && manager->connectAttempt == attempt) (manager->*handler)(result);
    };
}

} // namespace Tallowick::Wrenfall
