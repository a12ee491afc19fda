#pragma once
// One connect attempt and the connection it opens, living on the client's
// I/O thread: the connect exchange, the receive loops of both channels and
// the TCP write queue. Everything it learns goes to the inbox as events.
// Public calls may come from any thread; they are posted to the I/O thread.

#include "platform/realtime/RealtimeInbox.hpp"
#include "platform/realtime/RealtimeTimeouts.hpp"
#include "platform/realtime/TcpFrameDecoder.hpp"

#include <asio.hpp>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class RealtimeConnection : public std::enable_shared_from_this<RealtimeConnection> {
public:
    static constexpr size_t ConnectBytesSize = 9;
    static constexpr size_t DatagramBufferSize = 65535;
    // Game messages held until the client id arrives; a server that sends more
    // before assigning an id is not one to keep talking to.
    static constexpr size_t MaxHeldBytes = 1024 * 1024;

    RealtimeConnection(asio::io_context& io, std::shared_ptr<RealtimeInbox> inbox, uint64_t generation,
                       RealtimeTimeouts timeouts);

    void Start(std::string address, uint16_t tcpPort, uint16_t udpPort, bool noDelay);
    // A whole TCP frame (length prefix included).
    void Send(std::vector<uint8_t> frame);
    // Closes both sockets without reporting anything.
    void Close();

private:
    enum class Phase { Idle, Connecting, AwaitingConnectBytes, AwaitingUdpReply, AwaitingClientId, Connected, Closed };

    void Begin(const std::string& address, uint16_t tcpPort, uint16_t udpPort, bool noDelay);
    void OnTcpConnected(bool noDelay);
    void OnConnectBytes(const asio::error_code& ec, size_t n);
    void ReceiveUdpReply();
    void OnUdpReply(const asio::error_code& ec, size_t n);
    void StartReceiving();
    void ReadTcp();
    void ReceiveUdp();
    void HandleMessage(std::vector<uint8_t> bytes, RealtimeChannel channel);
    void ArmTimer(std::chrono::milliseconds after, Phase phase, std::string onExpiry);
    void WriteNext();
    // Ends the connection: a connect failure before the id, a lost connection after.
    void Abort(const std::string& reason);
    void Shutdown();
    void Push(RealtimeEvent::Kind kind, std::string error = {});

    asio::io_context& io;
    std::shared_ptr<RealtimeInbox> inbox;
    uint64_t generation;
    RealtimeTimeouts timeouts;

    asio::ip::tcp::socket tcp;
    asio::ip::udp::socket udp;
    asio::steady_timer timer;
    asio::ip::udp::endpoint serverUdp;
    asio::ip::udp::endpoint datagramSender;

    Phase phase = Phase::Idle;
    std::array<uint8_t, ConnectBytesSize> connectBytes{};
    std::vector<uint8_t> datagram = std::vector<uint8_t>(DatagramBufferSize);
    std::array<uint8_t, 16 * 1024> tcpChunk{};
    TcpFrameDecoder frames;
    std::deque<std::vector<uint8_t>> writeQueue;
    // Game messages that beat the client id are held so none arrives before the connect completes.
    std::vector<RealtimeEvent> heldUntilConnected;
    size_t heldBytes = 0;
    uint16_t clientId = 0;
};

} // namespace platform
