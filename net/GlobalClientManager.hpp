#pragma once
// Owner of the one realtime connection to the game server. It decides where
// to connect (the local test server, a hosted server the backend allocates,
// or the server backend matchmaking found), opens the connection, runs the
// handshake, and carries every message the game sends. The first copy wins
// and survives scene loads; a later one destroys its own object.
//
// A local connect that fails is tried again after 1 s, doubling up to 10 s,
// five times at most; then the error panel says the server is not there. A
// refused port must not spin the frame loop, nor the backend-testing mode,
// whose start connects nothing, be left with no way on.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "net/messages/Message.hpp"
#include "platform/realtime/ConnectResult.hpp"
#include "platform/realtime/RealtimeClient.hpp"
#include "platform/realtime/ReceivedMessage.hpp"

namespace platform {
struct RequestMultiplayerServerResponse;
class BackendError;
} // namespace platform

namespace Tallowick::Wrenfall {

class NetworkCallbacks;

class GlobalClientManager : public engine::Behaviour {
public:
    static constexpr int MaxLocalConnectRetries = 5;
    static constexpr float FirstLocalRetryWaitSeconds = 1.0f;
    static constexpr float LongestLocalRetryWaitSeconds = 10.0f;
    static constexpr float HandShakeIntervalSeconds = 3.0f;

    // Null until the first copy is created, and again once it is destroyed.
    static GlobalClientManager* Instance();

    // The room the client asked to join: the match id, "LocalTestingRoom" or a listed room.
    static inline std::string roomName;
    std::vector<std::string> playersInTheMatch;

    bool UseBackendButtonLocallyDuringTesting = false;
    bool UseSocialLogin = false;
    bool UseBackendMatchMaking = false;
    std::string IpAdress;
    int Port = 0;
    int tcp_port = 0;
    int udp_port = 0;
    // The id from LoginRequestAccepted.
    uint16_t PlayerId = 0;

    // Settings: the local test server, and the hosted server instance and build to ask for.
    std::string localServerAddress = "127.0.0.1";
    int localServerPort = 4296;
    std::string hostedServerSessionId = "a3f1c2de-5b7e-4c38-9d21-6e0f4b8a7c15";
    std::string hostedServerBuildId = "7c9e2b41-0d6a-4f53-b8e2-31a5c7d9e604";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    platform::RealtimeClient& Client() { return *client; }
    // The id the server assigned with the connect exchange; 0 when not connected.
    uint16_t ConnectionClientId() const { return client->ClientId(); }
    // The cached NetworkCallbacks, or the first one in the loaded scenes.
    NetworkCallbacks* networkCallbacks();

    void ConnectToLocalServer();
    void ConnectToLocalServerAfterLoggedIn();
    void ConnectToHostedServer();
    void StartHandShakeProcess();
    // Closes the connection; a connect still under way is forgotten, not reported.
    void Disconnect();

    // Sends reliably through the one client. Throws platform::RealtimeError
    // when not connected; the message is the caller's and goes with it either way.
    void Send(const Message& message);
    // Send through the current copy for callers that may run without one:
    // no copy, or a send that fails, is a warning and the message is dropped.
    static void SendIfConnected(const Message& message);

    // From the match scene's load request until a coordinator subscribes, the
    // coordinator's messages wait here in arrival order, up to MaxHeldMatchBytes.
    static constexpr size_t MaxHeldMatchBytes = 1024 * 1024;
    void HoldMatchMessages();
    bool IsHoldingMatchMessages() const { return holdSubscriptionId != 0; }
    // Subscribes the coordinator and hands it what was held, in order; the id unsubscribes it.
    int SubscribeMatchMessages(platform::RealtimeClient::MessageHandler handler);

    // Waits before the local retries still to come, for the log and tests.
    static float LocalRetryWaitSeconds(int retry);

private:
    enum class LocalConnect { Local, AfterLoggedIn };

    void RequestHostedServer();
    void OnAllocation(const platform::RequestMultiplayerServerResponse& server);
    void BeginLocalConnect(LocalConnect kind, bool isRetry);
    void OnLocalConnect(const platform::ConnectResult& result);
    void OnHostedConnect(const platform::ConnectResult& result);
    void ShowStatus(const std::string& text);
    void ShowError(const std::string& upper, const std::string& lower);
    engine::Routine RetryLocalConnectAfter(float seconds);
    engine::Routine HandShakeRoutine();
    template <class Handler>
    platform::RealtimeClient::ConnectCallback WhileAlive(Handler handler);

    std::unique_ptr<platform::RealtimeClient> client = std::make_unique<platform::RealtimeClient>();
    engine::Ref<NetworkCallbacks> cachedNetworkCallbacks;
    LocalConnect lastLocalConnect = LocalConnect::Local;
    int localRetriesDone = 0;
    int connectAttempt = 0;
    engine::Coroutine localRetryRoutine;
    engine::Coroutine handShakeRoutine;
    int holdSubscriptionId = 0;
    std::vector<platform::ReceivedMessage> heldMatchMessages;
    size_t heldMatchBytes = 0;
    bool loggedHeldOverflow = false;
};

} // namespace Tallowick::Wrenfall
