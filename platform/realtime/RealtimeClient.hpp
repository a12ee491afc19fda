#pragma once
// The realtime client: one connection to the game server over TCP and UDP,
// run on one I/O thread of its own. It carries message bytes only (header
// and payload); what they mean is the game's business. Only game messages
// (flags 0) reach subscribers: the layer's own commands, pings and ping
// acknowledgements end here.
//
// Everything observable happens on the main thread: connect completions,
// received messages and lost connections are queued by the I/O thread and
// delivered through engine::MainThread::Post, so they run at the start of a
// later frame (MainThread::RunPending), never inside the call that caused
// them. All public calls are for the main thread.

#include "platform/realtime/ConnectResult.hpp"
#include "platform/realtime/ConnectionState.hpp"
#include "platform/realtime/RealtimeTimeouts.hpp"
#include "platform/realtime/ReceivedMessage.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class RealtimeConnection;
class RealtimeInbox;
struct RealtimeEvent;

class RealtimeClient {
public:
    using ConnectCallback = std::function<void(const ConnectResult&)>;
    using MessageHandler = std::function<void(const ReceivedMessage&)>;
    using DisconnectedHandler = std::function<void(const std::string& reason)>;

    RealtimeClient();
    ~RealtimeClient();
    RealtimeClient(const RealtimeClient&) = delete;
    RealtimeClient& operator=(const RealtimeClient&) = delete;

    // Apply to connects started afterwards.
    void SetTimeouts(const RealtimeTimeouts& value) { timeouts = value; }
    const RealtimeTimeouts& Timeouts() const { return timeouts; }

    // Opens a connection in the background, dropping any current one. The
    // callback runs once, on the main thread, whatever the outcome.
    void ConnectInBackground(const std::string& address, uint16_t tcpPort, uint16_t udpPort, bool noDelay,
                             ConnectCallback onDone);
    // One port number for both channels.
    void ConnectInBackground(const std::string& address, uint16_t port, bool noDelay, ConnectCallback onDone);

    // Sends one message (header and payload) reliably, that is on TCP.
    // Throws RealtimeError when not connected or the message cannot be framed.
    void SendReliable(std::span<const uint8_t> message);

    // Several subscribers may listen; unsubscribing (also from inside a
    // handler) stops delivery at once. Returns the id for unsubscribing.
    int SubscribeMessageReceived(MessageHandler handler);
    void UnsubscribeMessageReceived(int id);

    // Called when an established connection is lost (not on Disconnect()).
    void SetDisconnectedHandler(DisconnectedHandler handler) { onDisconnected = std::move(handler); }

    // Closes the connection; a connect still under way completes as failed.
    void Disconnect();

    ConnectionState State() const { return state; }
    bool IsConnected() const { return state == ConnectionState::Connected; }
    // The id the server assigned on connecting; 0 before that.
    uint16_t ClientId() const { return clientId; }

private:
    struct IoThread;

    void HandleEvents(std::vector<RealtimeEvent>& events);
    void Dispatch(const ReceivedMessage& message);

    RealtimeTimeouts timeouts;
    std::unique_ptr<IoThread> io;
    std::shared_ptr<RealtimeInbox> inbox;
    std::shared_ptr<RealtimeConnection> connection;
    uint64_t generation = 0;
    ConnectionState state = ConnectionState::Disconnected;
    uint16_t clientId = 0;
    ConnectCallback pendingConnect;
    DisconnectedHandler onDisconnected;
    std::vector<std::pair<int, MessageHandler>> subscribers;
    int nextSubscriberId = 1;
};

} // namespace platform
