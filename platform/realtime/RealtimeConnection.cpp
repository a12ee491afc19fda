/*
 * Runs one connection attempt and the session that follows it, as a chain of asynchronous steps on
 * the I/O thread. The phases go from TCP connect through nine connect bytes, their echo over UDP,
 * a one-byte UDP reply and the client id command to Connected. Start, Send and Close only post
 * work to that thread, so the members need no lock. A handler can still run after its operation
 * was cancelled, so handlers test the phase before acting. Failures go through Abort, which closes
 * the sockets and reports one event to the inbox.
 */
#include "platform/realtime/RealtimeConnection.hpp"

#include "engine/Debug.hpp"
#include "platform/realtime/TcpFraming.hpp"

namespace platform {
namespace {

// Bits of a message's first byte. A byte of 0 marks a game message.
constexpr uint8_t kCommandFlag = 0x80;
constexpr uint8_t kPingFlag = 0x40;
// One flag byte and a two-byte tag; a ping code adds two more bytes.
constexpr size_t kHeaderSize = 3;
constexpr size_t kPingHeaderSize = 5;
constexpr uint16_t kClientIdCommand = 0;

} // namespace

RealtimeConnection::RealtimeConnection(asio::io_context& ioContext, std::shared_ptr<RealtimeInbox> eventInbox,
                                       uint64_t attempt, RealtimeTimeouts limits)
    : io(ioContext),
      inbox(std::move(eventInbox)),
      generation(attempt),
      timeouts(limits),
      tcp(ioContext),
      udp(ioContext),
      timer(ioContext) {}

// The object must already be owned by a shared_ptr. The handlers hold references of their own,
// which keep it alive until the last pending operation has ended.
void RealtimeConnection::Start(std::string address, uint16_t tcpPort, uint16_t udpPort, bool noDelay) {
    asio::post(io, [self = shared_from_this(), address = std::move(address), tcpPort, udpPort, noDelay] {
        self->Begin(address, tcpPort, udpPort, noDelay);
    });
}

void RealtimeConnection::Send(std::vector<uint8_t> frame) {
    asio::post(io, [self = shared_from_this(), frame = std::move(frame)]() mutable {
        if (self->phase != Phase::Connected) {
            return;
        }
        self->writeQueue.push_back(std::move(frame));
        // One write runs at a time, and its frame stays at the front of the queue until it is
        // done. A size of 1 after the push therefore means that nothing is being written;
        // otherwise the running write picks this frame up later.
        if (self->writeQueue.size() == 1) {
            self->WriteNext();
        }
    });
}

// Ends the connection without reporting an event; the client settles its own state.
void RealtimeConnection::Close() {
    asio::post(io, [self = shared_from_this()] { self->Shutdown(); });
}

void RealtimeConnection::Begin(const std::string& address, uint16_t tcpPort, uint16_t udpPort, bool noDelay) {
    // The phase does not return to Idle, so an object serves one attempt, and a connection closed
    // before this point stays closed.
    if (phase != Phase::Idle) {
        return;
    }
    asio::error_code ec;
    // Parses a numeric address only and looks up no names, so "localhost" ends the attempt here.
    const asio::ip::address ip = asio::ip::make_address(address, ec);
    if (ec) {
        Abort("\"" + address + "\" is not an IP address");
        return;
    }
    serverUdp = asio::ip::udp::endpoint(ip, udpPort);
    phase = Phase::Connecting;
    tcp.async_connect(asio::ip::tcp::endpoint(ip, tcpPort), [self = shared_from_this(), noDelay](const asio::error_code& e) {
        // Closing the socket makes this handler run with an error; the phase test keeps a
        // deliberate close from being reported as a failure.
        if (self->phase != Phase::Connecting) {
            return;
        }
        if (e) {
            self->Abort("TCP connect failed: " + e.message());
            return;
        }
        self->OnTcpConnected(noDelay);
    });
}

void RealtimeConnection::OnTcpConnected(bool noDelay) {
    asio::error_code ec;
    tcp.set_option(asio::ip::tcp::no_delay(noDelay), ec);
    // The UDP socket is bound to the local address that the TCP connection uses, with port 0 so
    // that the system picks a free one. The steps below share ec and run only while it is clear,
    // so the first failure is the one reported.
    const asio::ip::tcp::endpoint local = tcp.local_endpoint(ec);
    if (!ec) {
        udp.open(serverUdp.protocol(), ec);
    }
    if (!ec) {
        udp.bind(asio::ip::udp::endpoint(local.address(), 0), ec);
    }
    if (!ec) {
        // Fixes the peer, which lets the connect bytes be sent without naming an address.
        udp.connect(serverUdp, ec);
    }
    if (ec) {
        Abort("UDP socket setup failed: " + ec.message());
        return;
    }
    phase = Phase::AwaitingConnectBytes;
    ArmTimer(timeouts.connectBytes, Phase::AwaitingConnectBytes,
             "no connect bytes from the server within " + std::to_string(timeouts.connectBytes.count()) + " ms");
    // Completes when the whole buffer is filled or the stream fails, so n is below nine only along
    // with an error, for example 4 when the server closes early.
    asio::async_read(tcp, asio::buffer(connectBytes),
                     [self = shared_from_this()](const asio::error_code& e, size_t n) { self->OnConnectBytes(e, n); });
}

void RealtimeConnection::OnConnectBytes(const asio::error_code& ec, size_t n) {
    if (phase != Phase::AwaitingConnectBytes) {
        return;
    }
    if (ec || n != ConnectBytesSize) {
        Abort("connection aborted: the server sent " + std::to_string(n) + " of the 9 connect bytes");
        return;
    }
    if (connectBytes[0] != 0) {
        Abort("connection aborted: the first connect byte is " + std::to_string(connectBytes[0]) + ", not 0");
        return;
    }
    // The phase moves on before the timer is armed for it, because an expiry counts only while the
    // phase it was armed in still holds.
    phase = Phase::AwaitingUdpReply;
    ArmTimer(timeouts.udpReply, Phase::AwaitingUdpReply,
             "no UDP reply from the server within " + std::to_string(timeouts.udpReply.count()) + " ms");
    // The same nine bytes go back unchanged. They are sent from the member buffer, which has to
    // outlive the operation.
    udp.async_send(asio::buffer(connectBytes), [self = shared_from_this()](const asio::error_code& e, size_t) {
        if (self->phase != Phase::AwaitingUdpReply) {
            return;
        }
        if (e) {
            self->Abort("sending the UDP connect bytes failed: " + e.message());
            return;
        }
        self->ReceiveUdpReply();
    });
}

void RealtimeConnection::ReceiveUdpReply() {
    udp.async_receive_from(asio::buffer(datagram), datagramSender,
                           [self = shared_from_this()](const asio::error_code& e, size_t n) { self->OnUdpReply(e, n); });
}

void RealtimeConnection::OnUdpReply(const asio::error_code& ec, size_t n) {
    if (phase != Phase::AwaitingUdpReply) {
        return;
    }
    if (ec) {
        Abort("UDP reply failed: " + ec.message());
        return;
    }
    // A datagram from elsewhere is skipped and the wait goes on. The timer is not armed again, so
    // strays cannot stretch the deadline.
    if (datagramSender != serverUdp) {
        ReceiveUdpReply();
        return;
    }
    if (n != 1 || datagram[0] != 0) {
        Abort("connection aborted: the server's UDP reply is " + std::to_string(n) + " bytes, not a single 0");
        return;
    }
    phase = Phase::AwaitingClientId;
    ArmTimer(timeouts.clientId, Phase::AwaitingClientId,
             "no client id from the server within " + std::to_string(timeouts.clientId.count()) + " ms");
    // Both channels are read before the client id is known, since the id itself arrives as an
    // ordinary message; HandleMessage holds game messages back until then.
    StartReceiving();
}

void RealtimeConnection::StartReceiving() {
    ReadTcp();
    ReceiveUdp();
}

void RealtimeConnection::ReadTcp() {
    tcp.async_read_some(asio::buffer(tcpChunk), [self = shared_from_this()](const asio::error_code& ec, size_t n) {
        if (self->phase == Phase::Closed) {
            return;
        }
        if (ec) {
            self->Abort(ec == asio::error::eof ? std::string("the server closed the connection")
                                               : "TCP receive failed: " + ec.message());
            return;
        }
        // TCP keeps no message borders: a chunk may hold several frames or part of one. The loop
        // below takes out the complete ones, and the decoder keeps the rest for the next chunk.
        self->frames.Feed(std::span<const uint8_t>(self->tcpChunk.data(), n));
        std::vector<uint8_t> message;
        for (;;) {
            const TcpFrameDecoder::Result r = self->frames.Next(message);
            if (r == TcpFrameDecoder::Result::NeedMore) {
                break;
            }
            if (r == TcpFrameDecoder::Result::Broken) {
                self->Abort("closing the connection: " + self->frames.Error());
                return;
            }
            self->HandleMessage(std::move(message), RealtimeChannel::Tcp);
            // HandleMessage may have aborted, for instance over a bad client id; the frames left
            // in the chunk must then not be delivered.
            if (self->phase == Phase::Closed) {
                return;
            }
        }
        // The next read starts only after the chunk is used up, because it writes into the same
        // buffer.
        self->ReadTcp();
    });
}

void RealtimeConnection::ReceiveUdp() {
    udp.async_receive_from(asio::buffer(datagram), datagramSender,
                           [self = shared_from_this()](const asio::error_code& ec, size_t n) {
                               if (self->phase == Phase::Closed) {
                                   return;
                               }
                               // A connected UDP socket reports ICMP errors here; they do not end the TCP session.
                               if (!ec && self->datagramSender == self->serverUdp) {
                                   if (n < TcpFraming::MinMessageSize) {
                                       engine::Debug::LogWarning("Realtime: dropped a " + std::to_string(n) +
                                                                 "-byte datagram, shorter than a message header");
                                   } else {
                                       self->HandleMessage(std::vector<uint8_t>(self->datagram.begin(),
                                                                                self->datagram.begin() +
                                                                                    static_cast<std::ptrdiff_t>(n)),
                                                           RealtimeChannel::Udp);
                                   }
                               }
                               // Tested again because HandleMessage may have closed the
                               // connection. Otherwise listening goes on, after an error or a
                               // dropped datagram too.
                               if (self->phase != Phase::Closed) {
                                   self->ReceiveUdp();
                               }
                           });
}

// Expects a complete header, as the first three bytes are read without a length test; ReceiveUdp
// drops shorter datagrams beforehand.
void RealtimeConnection::HandleMessage(std::vector<uint8_t> bytes, RealtimeChannel channel) {
    const uint8_t flags = bytes[0];
    if (flags != 0) {
        // Commands, pings and their acknowledgements belong to this layer;
        // only flag-less messages are the game's.
        if ((flags & kCommandFlag) == 0) {
            return;
        }
        // The high byte comes first: bytes 1 and 2 make 1 * 256 + 2 = 258.
        const auto tag = static_cast<uint16_t>((bytes[1] << 8) | bytes[2]);
        // The id is taken once. After that the phase is Connected, and a repeated command is
        // ignored.
        if (tag != kClientIdCommand || phase != Phase::AwaitingClientId) {
            return;
        }
        // A ping code, when flagged, sits between the tag and the payload.
        const size_t header = (flags & kPingFlag) != 0 ? kPingHeaderSize : kHeaderSize;
        // Without a ping code the id sits in bytes 3 and 4, so 5 bytes are needed; with one it
        // sits in bytes 5 and 6, so 7 are needed. Extra bytes are ignored.
        if (bytes.size() < header + 2) {
            Abort("the client id command holds " + std::to_string(bytes.size() < header ? 0 : bytes.size() - header) +
                  " payload bytes, not 2");
            return;
        }
        clientId = static_cast<uint16_t>((bytes[header] << 8) | bytes[header + 1]);
        phase = Phase::Connected;
        // An expiry that is already queued can no longer be cancelled, but it finds the phase
        // changed and does nothing.
        timer.cancel();
        RealtimeEvent connected;
        connected.kind = RealtimeEvent::Kind::Connected;
        connected.generation = generation;
        connected.clientId = clientId;
        // Connected has to be queued ahead of the held messages, because the client discards
        // messages that reach it in another state. The held ones follow in order of arrival.
        inbox->Push(std::move(connected));
        for (RealtimeEvent& held : heldUntilConnected) {
            inbox->Push(std::move(held));
        }
        heldUntilConnected.clear();
        heldBytes = 0;
        return;
    }
    RealtimeEvent event;
    event.kind = RealtimeEvent::Kind::Message;
    event.generation = generation;
    event.message.bytes = std::move(bytes);
    event.message.channel = channel;
    if (phase == Phase::Connected) {
        inbox->Push(std::move(event));
        return;
    }
    // Counts whole messages, header included, and bounds what is stored while the id is
    // outstanding. A total of exactly MaxHeldBytes is still accepted.
    heldBytes += event.message.bytes.size();
    if (heldBytes > MaxHeldBytes) {
        Abort("connect failed: the server sent more than " + std::to_string(MaxHeldBytes) +
              " bytes of messages before assigning a client id");
        return;
    }
    heldUntilConnected.push_back(std::move(event));
}

// One timer serves all the phases: setting a new expiry cancels the previous wait, whose handler
// then gets an error and stays quiet. The phase comparison covers a wait that had already expired
// when the next step began.
void RealtimeConnection::ArmTimer(std::chrono::milliseconds after, Phase armedIn, std::string onExpiry) {
    timer.expires_after(after);
    timer.async_wait([self = shared_from_this(), armedIn, onExpiry = std::move(onExpiry)](const asio::error_code& ec) {
        if (!ec && self->phase == armedIn) {
            self->Abort(onExpiry);
        }
    });
}

void RealtimeConnection::WriteNext() {
    asio::async_write(tcp, asio::buffer(writeQueue.front()), [self = shared_from_this()](const asio::error_code& ec, size_t) {
        if (self->phase != Phase::Connected) {
            return;
        }
        if (ec) {
            self->Abort("TCP send failed: " + ec.message());
            return;
        }
        // Removed only now, because asio::buffer refers to the frame's bytes without copying them.
        self->writeQueue.pop_front();
        if (!self->writeQueue.empty()) {
            self->WriteNext();
        }
    });
}

void RealtimeConnection::Abort(const std::string& reason) {
    if (phase == Phase::Closed) {
        return;
    }
    // Read before Shutdown overwrites the phase. It decides whether the client hears of a lost
    // session or of a failed connect.
    const bool wasConnected = phase == Phase::Connected;
    Shutdown();
    engine::Debug::LogWarning("Realtime: " + reason);
    Push(wasConnected ? RealtimeEvent::Kind::Disconnected : RealtimeEvent::Kind::ConnectFailed, reason);
}

// Closing the sockets cancels their pending operations, whose handlers then find Closed and
// return. Errors are ignored because a socket may not have been opened yet. Messages still held
// are dropped, so a failed connect delivers none.
void RealtimeConnection::Shutdown() {
    phase = Phase::Closed;
    asio::error_code ignored;
    timer.cancel();
    tcp.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    tcp.close(ignored);
    udp.close(ignored);
    writeQueue.clear();
    heldUntilConnected.clear();
    heldBytes = 0;
}

void RealtimeConnection::Push(RealtimeEvent::Kind kind, std::string error) {
    RealtimeEvent event;
    event.kind = kind;
    // Lets the client tell this attempt's events from those of a later one.
    event.generation = generation;
    event.error = std::move(error);
    inbox->Push(std::move(event));
}

} // namespace platform
