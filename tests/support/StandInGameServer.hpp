#pragma once
// A scripted stand-in for the game server on 127.0.0.1 with ephemeral TCP
// and UDP ports (or one port number for both), speaking the real wire: the
// connect exchange, the client-id command, the handshake echo, login
// acceptance, clock replies and a script of messages to send and to expect. One client at a time; a new connection replaces the
// old one. It runs its own I/O thread; every public call is thread-safe.

#include "net/messages/Message.hpp"
#include "platform/realtime/RealtimeChannel.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Tallowick::Wrenfall::TestSupport {

struct StandInGameServerOptions {
    // Sent on TCP when a client connects; a first byte other than 0 or fewer
    // than 9 bytes make the client's connect fail.
    std::vector<uint8_t> connectBytes{0, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
    // Answer to the client's echoed datagram; empty means no answer at all.
    std::optional<std::vector<uint8_t>> udpReply = std::vector<uint8_t>{0};
    bool sendClientId = true;
    uint16_t clientId = 7;
    // Answer a HandShake with a HandShake.
    bool echoHandShake = true;
    // Answer a LoginRequest with LoginRequestAccepted carrying clientId.
    bool acceptLogin = true;
    // TCP and UDP on the same port number, as the local test server runs.
    bool onePort = false;
    // A chosen port number instead of an ephemeral one (a server that comes back where one was).
    uint16_t port = 0;
    // Answer the first timeReplies clock requests (tag 52) with a reply (tag 53)
    // echoing the client's time, the server's time being that plus the offset.
    int timeReplies = 0;
    double timeOffsetMs = 0.0;
    // Clock replies packed (tag 54) instead of plain (tag 53).
    bool packTimeReplies = false;
};

struct StandInScriptStep {
    enum class Kind { Send, Expect };

    Kind kind = Kind::Send;
    Message message;
    platform::RealtimeChannel channel = platform::RealtimeChannel::Tcp;
    uint16_t expectedTag = 0;

    static StandInScriptStep Send(Message message, platform::RealtimeChannel channel = platform::RealtimeChannel::Tcp);
    static StandInScriptStep Expect(uint16_t tag);
};

class StandInGameServer {
public:
    explicit StandInGameServer(StandInGameServerOptions options = {});
    ~StandInGameServer();
    StandInGameServer(const StandInGameServer&) = delete;
    StandInGameServer& operator=(const StandInGameServer&) = delete;

    uint16_t TcpPort() const;
    uint16_t UdpPort() const;

    // Runs from the start once a client has its id: sends up to the first
    // Expect, then the sends after each expected message as it arrives.
    // Messages that do not match the next Expect are only recorded.
    void SetScript(std::vector<StandInScriptStep> steps);
    bool WaitForScriptDone(std::chrono::milliseconds timeout);

    // The client finished the exchange (its UDP echo was answered).
    bool WaitForClient(std::chrono::milliseconds timeout);
    uint16_t ClientUdpPort() const;

    void Send(const Message& message, platform::RealtimeChannel channel = platform::RealtimeChannel::Tcp);
    void SendRawTcp(std::vector<uint8_t> bytes);
    void SendRawUdp(std::vector<uint8_t> datagram);
    void DropClient();

    // Called on the server's I/O thread with each message received, after it is recorded;
    // it may call Send. Set it before the client connects.
    void SetReceivedHook(std::function<void(const Message&)> hook);

    std::vector<Message> Received() const;
    // Waits for a message with the tag received after `skip` earlier ones of that tag.
    std::optional<Message> WaitForReceived(uint16_t tag, std::chrono::milliseconds timeout, size_t skip = 0);

private:
    struct Impl;
    std::shared_ptr<Impl> impl;
};

} // namespace Tallowick::Wrenfall::TestSupport
