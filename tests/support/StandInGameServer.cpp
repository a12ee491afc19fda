/*
 * Plays the server side of the connection for one client at a time. Adopt sends the connect bytes
 * over TCP; the client echoes them over UDP, which ties its UDP endpoint to the connection, and
 * then the client id goes out and the script starts. Messages from both transports end in
 * OnMessage, which records them, gives the built-in replies, calls the hook and moves the script
 * on. Sockets and connection state belong to the I/O thread, so sending calls post their work to
 * it, while the mutex guards what the test thread reads or sets.
 */
#include "StandInGameServer.hpp"

#include "net/CompressionUtility.hpp"
#include "net/messages/ClientIdData.hpp"
#include "net/messages/CompressedData.hpp"
#include "net/messages/ServerTimeSyncData.hpp"
#include "net/messages/TimeSyncData.hpp"
#include "net/messages/Tags.hpp"
#include "platform/realtime/TcpFrameDecoder.hpp"
#include "platform/realtime/TcpFraming.hpp"

#include <asio.hpp>

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Tallowick::Wrenfall::TestSupport {

using platform::RealtimeChannel;

StandInScriptStep StandInScriptStep::Send(Message message, RealtimeChannel channel) {
    StandInScriptStep s;
    s.kind = Kind::Send;
    s.message = std::move(message);
    s.channel = channel;
    return s;
}

StandInScriptStep StandInScriptStep::Expect(uint16_t tag) {
    StandInScriptStep s;
    s.kind = Kind::Expect;
    s.expectedTag = tag;
    return s;
}

struct StandInGameServer::Impl : std::enable_shared_from_this<Impl> {
    explicit Impl(StandInGameServerOptions o) : options(std::move(o)) { Open(); }

    StandInGameServerOptions options;
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor{io};
    asio::ip::udp::socket udp{io};
    std::thread thread;
    int timeRepliesSent = 0;

    // Ephemeral ports, or the chosen one; with onePort the UDP socket takes the
    // TCP port's number, trying other TCP ports while that number is taken.
    void Open() {
        const auto loopback = asio::ip::make_address("127.0.0.1");
        // A chosen port gets one try, since another would ask for the same number. Otherwise a
        // failed UDP bind drops this round's acceptor and the next round takes a new ephemeral TCP
        // port, for up to 51 rounds before the error is thrown.
        for (int attempt = 0;; ++attempt) {
            asio::ip::tcp::acceptor tcp(io, asio::ip::tcp::endpoint(loopback, options.port));
            const uint16_t port = options.onePort ? tcp.local_endpoint().port() : 0;
            asio::ip::udp::socket datagrams(io);
            asio::error_code ec;
            datagrams.open(asio::ip::udp::v4(), ec);
            if (!ec) datagrams.bind(asio::ip::udp::endpoint(loopback, port), ec);
            if (!ec) {
                acceptor = std::move(tcp);
                udp = std::move(datagrams);
                return;
            }
            if (attempt >= 50 || options.port != 0) throw asio::system_error(ec);
        }
    }

    // I/O thread only.
    std::shared_ptr<asio::ip::tcp::socket> client;
    platform::TcpFrameDecoder frames;
    std::array<uint8_t, 16 * 1024> chunk{};
    std::vector<uint8_t> datagram = std::vector<uint8_t>(65535);
    asio::ip::udp::endpoint sender;
    std::optional<asio::ip::udp::endpoint> clientUdp;
    bool awaitingEcho = false;
    std::deque<std::vector<uint8_t>> writes;
    size_t scriptPosition = 0;
    bool scriptStarted = false;

    // Shared with the test thread.
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::vector<Message> received;
    std::vector<StandInScriptStep> script;
    std::function<void(const Message&)> hook;
    bool scriptDone = false;
    bool clientReady = false;
    uint16_t clientUdpPort = 0;

    // The handler keeps Impl alive through shared_from_this, which needs an owning shared_ptr, so
    // this cannot be called from Impl's constructor.
    void Accept() {
        auto socket = std::make_shared<asio::ip::tcp::socket>(io);
        acceptor.async_accept(*socket, [self = shared_from_this(), socket](const asio::error_code& ec) {
            if (ec) {
                return;
            }
            self->Adopt(socket);
            self->Accept();
        });
    }

    // A half-read frame, the UDP endpoint and the script position of the old connection must not
    // carry over, so they are reset before the connect bytes go out. The recorded messages and the
    // count of time replies do carry over.
    void Adopt(std::shared_ptr<asio::ip::tcp::socket> socket) {
        if (client) {
            asio::error_code ignored;
            client->close(ignored);
        }
        client = std::move(socket);
        frames = platform::TcpFrameDecoder();
        writes.clear();
        clientUdp.reset();
        scriptPosition = 0;
        scriptStarted = false;
        {
            std::lock_guard lock(mutex);
            clientReady = false;
        }
        awaitingEcho = true;
        WriteTcp(options.connectBytes);
        Read(client);
    }

    void Read(std::shared_ptr<asio::ip::tcp::socket> socket) {
        socket->async_read_some(asio::buffer(chunk), [self = shared_from_this(), socket](const asio::error_code& ec, size_t n) {
            // A read of a replaced or dropped socket can still complete; its bytes must not reach
            // the new client's decoder.
            if (ec || socket != self->client) {
                return;
            }
            self->frames.Feed(std::span<const uint8_t>(self->chunk.data(), n));
            std::vector<uint8_t> body;
            // One read can hold several frames or only part of one, so frames are taken until the
            // decoder asks for more. A body that does not decode as a message is skipped.
            for (;;) {
                const auto r = self->frames.Next(body);
                if (r == platform::TcpFrameDecoder::Result::NeedMore) {
                    break;
                }
                if (r == platform::TcpFrameDecoder::Result::Broken) {
                    asio::error_code ignored;
                    socket->close(ignored);
                    return;
                }
                if (auto m = Message::TryDecode(body)) {
                    self->OnMessage(*m);
                }
            }
            self->Read(socket);
        });
    }

    void ReceiveUdp() {
        udp.async_receive_from(asio::buffer(datagram), sender, [self = shared_from_this()](const asio::error_code& ec, size_t n) {
            // Closing the socket ends the receive loop; after another error the next receive is
            // still started, so one failed datagram does not leave the server deaf.
            if (ec == asio::error::operation_aborted || !self->udp.is_open()) {
                return;
            }
            if (!ec) {
                self->OnDatagram(n);
            }
            self->ReceiveUdp();
        });
    }

    void OnDatagram(size_t n) {
        const std::vector<uint8_t> bytes(datagram.begin(), datagram.begin() + static_cast<std::ptrdiff_t>(n));
        // The client's UDP port is unknown until now, so the echo is recognised by its bytes and
        // not by its sender. From then on only datagrams from that endpoint are decoded as
        // messages.
        if (awaitingEcho && bytes == options.connectBytes) {
            awaitingEcho = false;
            clientUdp = sender;
            {
                std::lock_guard lock(mutex);
                clientUdpPort = sender.port();
            }
            // Without an answer the client never counts as ready: it gets no id, the script does
            // not start and WaitForClient runs into its timeout.
            if (!options.udpReply) {
                return;
            }
            asio::error_code ignored;
            udp.send_to(asio::buffer(*options.udpReply), sender, 0, ignored);
            {
                std::lock_guard lock(mutex);
                clientReady = true;
            }
            changed.notify_all();
            if (options.sendClientId) {
                // The id travels as a command: tag 0, the command flag and a 16-bit payload. It is
                // queued before the script runs, so the script's TCP messages follow it. With
                // sendClientId off the script does not start.
                Message id = Message::Create(0);
                id.flags = Message::CommandFlag;
                MessageWriter w;
                w.WriteUInt16(options.clientId);
                id.payload = w.TakeBytes();
                WriteTcp(id.EncodeTcpFrame());
                RunScript();
            }
            return;
        }
        if (clientUdp && sender == *clientUdp) {
            if (auto m = Message::TryDecode(bytes)) {
                OnMessage(*m);
            }
        }
    }

    // The built-in replies are queued before any script messages that this message releases. What
    // the hook sends through Send is posted, so it goes out only after this handler has returned,
    // behind those script messages.
    void OnMessage(const Message& m) {
        {
            std::lock_guard lock(mutex);
            received.push_back(m);
        }
        changed.notify_all();
        if (m.tag == Tags::HandShake && options.echoHandShake) {
            WriteTcp(Message::Create(Tags::HandShake).EncodeTcpFrame());
        }
        if (m.tag == Tags::LoginRequest && options.acceptLogin) {
            WriteTcp(Message::Create(Tags::LoginRequestAccepted, ClientIdData(options.clientId)).EncodeTcpFrame());
        }
        // A request that cannot be read does not use up one of the timeReplies. For a client time
        // of 1000 and an offset of 250 the reply carries 1000 and 1250.
        if (m.tag == Tags::ClientSyncTimeRequest && timeRepliesSent < options.timeReplies) {
            TimeSyncData stamp;
            if (m.TryDeserialize(stamp)) {
                ++timeRepliesSent;
                const ServerTimeSyncData reply(stamp.TimeValue, stamp.TimeValue + options.timeOffsetMs);
                if (options.packTimeReplies) {
                    const CompressedData packed(CompressionUtility::Compress(CompressionUtility::StreamServerTimeSerializable(reply)));
                    WriteTcp(Message::Create(Tags::CompressedServerSyncTimeResponse, packed).EncodeTcpFrame());
                } else {
                    WriteTcp(Message::Create(Tags::ServerSyncTimeResponse, reply).EncodeTcpFrame());
                }
            }
        }
        std::function<void(const Message&)> onReceived;
        {
            std::lock_guard hookLock(mutex);
            // Calling a copy lets the hook run without the mutex, so it can call Received or
            // SetReceivedHook without a deadlock.
            onReceived = hook;
        }
        if (onReceived) {
            onReceived(m);
        }
        std::unique_lock lock(mutex);
        // Only the step at the current position can match. A message that comes before its Expect
        // is reached is not remembered for it.
        if (scriptStarted && scriptPosition < script.size() &&
            script[scriptPosition].kind == StandInScriptStep::Kind::Expect && script[scriptPosition].expectedTag == m.tag) {
            ++scriptPosition;
            lock.unlock();
            RunScript();
        }
    }

    // Sends up to the next Expect or the end. For Send A, Expect 5, Send B, the first run sends A
    // and stops at position 1; a message with tag 5 moves it to 2, and the second run sends B and
    // marks the script done. An empty script is done at once.
    void RunScript() {
        scriptStarted = true;
        std::unique_lock lock(mutex);
        while (scriptPosition < script.size() && script[scriptPosition].kind == StandInScriptStep::Kind::Send) {
            // The step is copied because SetScript may replace the vector while the lock is
            // released for sending.
            const StandInScriptStep step = script[scriptPosition++];
            lock.unlock();
            SendMessage(step.message, step.channel);
            lock.lock();
        }
        if (scriptPosition >= script.size() && !scriptDone) {
            scriptDone = true;
            lock.unlock();
            changed.notify_all();
        }
    }

    // A UDP message is dropped silently while the client's endpoint is unknown, that is, before
    // its echo has arrived.
    void SendMessage(const Message& m, RealtimeChannel channel) {
        if (channel == RealtimeChannel::Tcp) {
            WriteTcp(m.EncodeTcpFrame());
        } else if (clientUdp) {
            const std::vector<uint8_t> bytes = m.Encode();
            asio::error_code ignored;
            udp.send_to(asio::buffer(bytes), *clientUdp, 0, ignored);
        }
    }

    // Only one async_write may run on the socket at a time, or the bytes of two messages could
    // mix. The running one stays at the front of the queue, so a size of 1 after the push means
    // that nothing was being written.
    void WriteTcp(std::vector<uint8_t> bytes) {
        if (!client || bytes.empty()) {
            return;
        }
        writes.push_back(std::move(bytes));
        if (writes.size() == 1) {
            WriteNext();
        }
    }

    void WriteNext() {
        auto socket = client;
        // The buffer points into the front element, which must stay there until the write
        // completes. Pushing at the back of a deque does not move it.
        asio::async_write(*socket, asio::buffer(writes.front()), [self = shared_from_this(), socket](const asio::error_code& ec, size_t) {
            // After a replacement the queue belongs to the new client, so the old socket's handler
            // must not pop from it.
            if (socket != self->client) {
                return;
            }
            if (ec) {
                self->writes.clear();
                return;
            }
            self->writes.pop_front();
            if (!self->writes.empty()) {
                self->WriteNext();
            }
        });
    }
};

// The first accept and receive are started before the thread, because run() returns at once when
// there is no work.
StandInGameServer::StandInGameServer(StandInGameServerOptions options)
    : impl(std::make_shared<Impl>(std::move(options))) {
    impl->Accept();
    impl->ReceiveUdp();
    impl->thread = std::thread([i = impl.get()] { i->io.run(); });
}

// The closing is posted because the sockets belong to the I/O thread. The raw pointer stays valid
// since impl is released only after the join.
StandInGameServer::~StandInGameServer() {
    // Closing everything ends the pending operations, so run() returns and no handler keeps impl alive.
    asio::post(impl->io, [i = impl.get()] {
        asio::error_code ignored;
        i->acceptor.close(ignored);
        i->udp.close(ignored);
        if (i->client) {
            i->client->close(ignored);
            i->client.reset();
        }
    });
    impl->thread.join();
}

uint16_t StandInGameServer::TcpPort() const {
    return impl->acceptor.local_endpoint().port();
}

uint16_t StandInGameServer::UdpPort() const {
    return impl->udp.local_endpoint().port();
}

// Set the script before the client connects: the position returns to the first step only when a
// connection is adopted.
void StandInGameServer::SetScript(std::vector<StandInScriptStep> steps) {
    std::lock_guard lock(impl->mutex);
    impl->script = std::move(steps);
    impl->scriptDone = false;
}

bool StandInGameServer::WaitForScriptDone(std::chrono::milliseconds timeout) {
    std::unique_lock lock(impl->mutex);
    return impl->changed.wait_for(lock, timeout, [&] { return impl->scriptDone; });
}

bool StandInGameServer::WaitForClient(std::chrono::milliseconds timeout) {
    std::unique_lock lock(impl->mutex);
    return impl->changed.wait_for(lock, timeout, [&] { return impl->clientReady; });
}

uint16_t StandInGameServer::ClientUdpPort() const {
    std::lock_guard lock(impl->mutex);
    return impl->clientUdpPort;
}

void StandInGameServer::Send(const Message& message, RealtimeChannel channel) {
    asio::post(impl->io, [i = impl, message, channel] { i->SendMessage(message, channel); });
}

void StandInGameServer::SendRawTcp(std::vector<uint8_t> bytes) {
    asio::post(impl->io, [i = impl, bytes = std::move(bytes)]() mutable { i->WriteTcp(std::move(bytes)); });
}

void StandInGameServer::SendRawUdp(std::vector<uint8_t> datagram) {
    asio::post(impl->io, [i = impl, datagram = std::move(datagram)] {
        if (i->clientUdp) {
            asio::error_code ignored;
            i->udp.send_to(asio::buffer(datagram), *i->clientUdp, 0, ignored);
        }
    });
}

// Resetting client makes handlers still pending for the old socket stop. The acceptor stays open,
// so a client can connect again.
void StandInGameServer::DropClient() {
    asio::post(impl->io, [i = impl] {
        if (i->client) {
            asio::error_code ignored;
            i->client->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
            i->client->close(ignored);
            i->client.reset();
        }
    });
}

void StandInGameServer::SetReceivedHook(std::function<void(const Message&)> hook) {
    std::lock_guard lock(impl->mutex);
    impl->hook = std::move(hook);
}

std::vector<Message> StandInGameServer::Received() const {
    std::lock_guard lock(impl->mutex);
    return impl->received;
}

std::optional<Message> StandInGameServer::WaitForReceived(uint16_t tag, std::chrono::milliseconds timeout, size_t skip) {
    std::unique_lock lock(impl->mutex);
    std::optional<Message> found;
    impl->changed.wait_for(lock, timeout, [&] {
        size_t seen = 0;
        for (const Message& m : impl->received) {
            // The count rises only for messages with the tag, as && skips the increment for
            // others. With tags 53, 52, 53 and skip 1 the second 53 is found. Messages of earlier
            // connections count too.
            if (m.tag == tag && seen++ == skip) {
                found = m;
                return true;
            }
        }
        return false;
    });
    return found;
}

} // namespace Tallowick::Wrenfall::TestSupport
