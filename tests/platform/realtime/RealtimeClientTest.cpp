// The realtime client against the stand-in game server over loopback: the
// connect exchange and its failures, messages both ways on both channels,
// delivery on the main thread, and a broken stream.

#include "engine/Debug.hpp"
#include "engine/MainThread.hpp"
#include "net/messages/ClientIdData.hpp"
#include "net/messages/ClientNameData.hpp"
#include "net/messages/Message.hpp"
#include "net/messages/ServerMapLoadedData.hpp"
#include "net/messages/ServerTimeSyncData.hpp"
#include "net/messages/Tags.hpp"
#include "platform/realtime/RealtimeClient.hpp"
#include "platform/realtime/RealtimeError.hpp"
#include "platform/realtime/TcpFraming.hpp"
#include "support/StandInGameServer.hpp"

#include <asio.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

using namespace Tallowick::Wrenfall;
using namespace Tallowick::Wrenfall::TestSupport;
using namespace std::chrono_literals;
using platform::ConnectionState;
using platform::RealtimeChannel;

namespace {

// How long a test waits for something that does come: far past any delay a
// loaded machine adds, and only reached when the test is failing anyway.
constexpr auto answerLimit = 30000ms;
// The client's time-out for the one step of a connect whose answer never
// comes. Short, since nothing can arrive to race it.
constexpr auto noAnswer = 100ms;

// Runs frames (the main-thread queue) until the condition holds or time runs out.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = answerLimit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock and the queue, so one that already holds returns
    // true at once, whatever the limit.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        engine::MainThread::RunPending();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Gives each test an emptied main-thread queue, so callbacks left by an earlier test do not run in
// a later one, and a blocking form of the connect.
class RealtimeClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        engine::MainThread::Clear();
    }

    // Starts a connect and runs the queue until its callback has filled the result, whether the
    // connect succeeded or failed. The optional is empty if no callback came within answerLimit.
    std::optional<platform::ConnectResult> Connect(platform::RealtimeClient& client, StandInGameServer& server) {
        std::optional<platform::ConnectResult> result;
        client.ConnectInBackground("127.0.0.1", server.TcpPort(), server.UdpPort(), true,
                                   [&](const platform::ConnectResult& r) { result = r; });
        PumpUntil([&] { return result.has_value(); });
        return result;
    }
};

} // namespace

TEST_F(RealtimeClientTest, ConnectsAndTakesTheServerAssignedId) {
    StandInGameServerOptions options;
    // Two different bytes, so an id read in the wrong byte order would show up as 0x3412.
    options.clientId = 0x1234;
    StandInGameServer server(options);
    platform::RealtimeClient client;
    std::optional<platform::ConnectResult> result;
    client.ConnectInBackground("127.0.0.1", server.TcpPort(), server.UdpPort(), true,
                               [&](const platform::ConnectResult& r) { result = r; });
    // The call returns before the exchange is over, so the state can be read while the connect is
    // still under way.
    EXPECT_EQ(client.State(), ConnectionState::Connecting);
    // Nothing is delivered outside a frame, however long the I/O thread has had.
    ASSERT_TRUE(server.WaitForClient(answerLimit));
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(result.has_value());
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->connected) << result->error;
    EXPECT_EQ(result->clientId, 0x1234);
    EXPECT_EQ(client.ClientId(), 0x1234);
    EXPECT_TRUE(client.IsConnected());
}

TEST_F(RealtimeClientTest, ConnectFailuresCompleteAsNotConnected) {
    using Timeout = std::chrono::milliseconds platform::RealtimeTimeouts::*;
    // One way for a connect to fail: set changes the server's default options, and error is a part
    // of the message expected in the result. The silent field points to a member of
    // RealtimeTimeouts and is null where the server does send an answer, if a wrong one.
    struct Case {
        const char* name;
        std::function<void(StandInGameServerOptions&)> set;
        // The step that gets no answer, cut short; the others keep the client's
        // own long time-outs, so an answer that does come always wins.
        Timeout silent;
        const char* error;
    };
    using T = platform::RealtimeTimeouts;
    // The last case quotes 100 ms in its message, so it has to change together with noAnswer.
    const std::vector<Case> cases = {
        {"first byte not zero", [](auto& o) { o.connectBytes[0] = 1; }, nullptr, "first connect byte is 1"},
        {"too few bytes, then the time-out", [](auto& o) { o.connectBytes.resize(5); }, &T::connectBytes, "no connect bytes"},
        {"a wrong UDP reply", [](auto& o) { o.udpReply = std::vector<uint8_t>{1}; }, nullptr, "UDP reply is 1 bytes"},
        {"a UDP reply too long", [](auto& o) { o.udpReply = std::vector<uint8_t>{0, 0}; }, nullptr, "UDP reply is 2 bytes"},
        {"no UDP reply", [](auto& o) { o.udpReply.reset(); }, &T::udpReply, "no UDP reply"},
        {"no id in time", [](auto& o) { o.sendClientId = false; }, &T::clientId, "no client id from the server within 100 ms"},
    };
    for (const Case& c : cases) {
        StandInGameServerOptions options;
        c.set(options);
        StandInGameServer server(options);
        platform::RealtimeClient client;
        platform::RealtimeTimeouts timeouts;
        // Shortens one time-out through the member pointer. For "no UDP reply" this sets
        // timeouts.udpReply to 100 ms and leaves the other steps at their defaults.
        if (c.silent) timeouts.*c.silent = noAnswer;
        // Set before the connect starts, so that the attempt runs with these limits.
        client.SetTimeouts(timeouts);
        const auto result = Connect(client, server);
        ASSERT_TRUE(result.has_value()) << c.name;
        EXPECT_FALSE(result->connected) << c.name;
        EXPECT_NE(result->error.find(c.error), std::string::npos) << c.name << ": " << result->error;
        EXPECT_EQ(client.State(), ConnectionState::Disconnected) << c.name;
        // After a failed connect there is no channel to send on, and the caller learns that by an
        // exception, not by a silent loss.
        EXPECT_THROW(client.SendReliable(Message::Create(Tags::HandShake).Encode()), platform::RealtimeError);
    }
}

TEST_F(RealtimeClientTest, NoServerAtThePortFailsTheConnect) {
    // A port the test holds bound but never listens on: refused, and no other
    // process can take it while the test runs.
    asio::io_context io;
    asio::ip::tcp::socket held(io);
    held.open(asio::ip::tcp::v4());
    // Port 0 lets the system choose a free port, and local_endpoint then tells which one it was.
    // The socket has to live until the test ends, or the port could be taken by others.
    held.bind(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    const uint16_t closedPort = held.local_endpoint().port();
    platform::RealtimeClient client;
    std::optional<platform::ConnectResult> result;
    client.ConnectInBackground("127.0.0.1", closedPort, true, [&](const platform::ConnectResult& r) { result = r; });
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(result->connected);
    EXPECT_NE(result->error.find("TCP connect failed"), std::string::npos);
}

TEST_F(RealtimeClientTest, MessagesRoundTripOnTcpAndUdp) {
    StandInGameServer server;
    // The script waits for the login request, then sends one message over UDP and one over TCP,
    // the channel used when none is named. The server's own login answer makes three messages for
    // the client.
    server.SetScript({StandInScriptStep::Expect(Tags::LoginRequest),
                      StandInScriptStep::Send(Message::Create(Tags::ServerSyncTimeResponse, ServerTimeSyncData(1000.0, 1500.5)),
                                              RealtimeChannel::Udp),
                      StandInScriptStep::Send(Message::Create(Tags::ServerMapLoaded, ServerMapLoadedData("PTB_1")))});
    platform::RealtimeClient client;
    std::vector<platform::ReceivedMessage> received;
    client.SubscribeMessageReceived([&](const platform::ReceivedMessage& m) { received.push_back(m); });
    const auto result = Connect(client, server);
    ASSERT_TRUE(result && result->connected);

    // The name ends in a character of four UTF-8 bytes, so the text encoding is tested beyond
    // ASCII and beyond 16-bit code points.
    client.SendReliable(Message::Create(Tags::LoginRequest, ClientNameData("A\xF0\x9F\x98\x80", "B-1")).Encode());
    ASSERT_TRUE(server.WaitForScriptDone(answerLimit));
    ASSERT_TRUE(PumpUntil([&] { return received.size() >= 3; }));

    // No wait is needed: the finished script began with the receipt of this very message.
    const auto login = server.WaitForReceived(Tags::LoginRequest, 0ms);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->Deserialize<ClientNameData>(), ClientNameData("A\xF0\x9F\x98\x80", "B-1"));

    // The login answer and the scripted messages, each on its channel.
    std::vector<uint16_t> tags;
    // TCP and UDP have no common order, so each message is recognised by its tag and not by its
    // position.
    for (const auto& r : received) {
        const Message m = Message::Decode(r.bytes);
        tags.push_back(m.tag);
        if (m.tag == Tags::LoginRequestAccepted) {
            EXPECT_EQ(m.Deserialize<ClientIdData>().Id, client.ClientId());
            EXPECT_EQ(r.channel, RealtimeChannel::Tcp);
        } else if (m.tag == Tags::ServerSyncTimeResponse) {
            EXPECT_EQ(m.Deserialize<ServerTimeSyncData>(), ServerTimeSyncData(1000.0, 1500.5));
            EXPECT_EQ(r.channel, RealtimeChannel::Udp);
        } else {
            EXPECT_EQ(m.Deserialize<ServerMapLoadedData>().roomSceneName, "PTB_1");
            EXPECT_EQ(r.channel, RealtimeChannel::Tcp);
        }
    }
    // The counts catch a message that came twice in place of another, which the checks inside the
    // loop would let through.
    EXPECT_EQ(std::count(tags.begin(), tags.end(), Tags::LoginRequestAccepted), 1);
    EXPECT_EQ(std::count(tags.begin(), tags.end(), Tags::ServerSyncTimeResponse), 1);
    EXPECT_EQ(std::count(tags.begin(), tags.end(), Tags::ServerMapLoaded), 1);
}

TEST_F(RealtimeClientTest, TheHandshakeIsEchoed) {
    StandInGameServer server;
    platform::RealtimeClient client;
    ASSERT_TRUE(Connect(client, server)->connected);
    int handshakes = 0;
    // Counts by tag, so a message of another kind cannot end the wait below.
    client.SubscribeMessageReceived([&](const platform::ReceivedMessage& m) {
        handshakes += Message::Decode(m.bytes).tag == Tags::HandShake ? 1 : 0;
    });
    client.SendReliable(Message::Create(Tags::HandShake).Encode());
    ASSERT_TRUE(PumpUntil([&] { return handshakes == 1; }));
}

TEST_F(RealtimeClientTest, PingsAndCommandsNeverReachTheGame) {
    StandInGameServer server;
    platform::RealtimeClient client;
    ASSERT_TRUE(Connect(client, server)->connected);
    std::vector<uint16_t> tags;
    client.SubscribeMessageReceived([&](const platform::ReceivedMessage& m) { tags.push_back(Message::Decode(m.bytes).tag); });
    // A ping and its acknowledgement under the HandShake tag, and a late id command.
    for (std::vector<uint8_t> raw : {std::vector<uint8_t>{0x40, 0x00, 0x42, 0x12, 0x34},
                                     std::vector<uint8_t>{0x60, 0x00, 0x42, 0x12, 0x34},
                                     std::vector<uint8_t>{0x80, 0x00, 0x00, 0x00, 0x09}}) {
        // A TCP stream needs the length prefix that Frame adds, while a datagram marks its own end
        // and takes the bytes as they are.
        server.SendRawTcp(platform::TcpFraming::Frame(raw));
        server.SendRawUdp(raw);
    }
    // A game message behind them on each channel: once both are in, every ping
    // and command before them has been handled.
    server.Send(Message::Create(Tags::ServerMapLoaded, ServerMapLoadedData("PTB_1")));
    // Has another tag than the message sent over TCP, so the wait can tell when each channel has
    // been worked through.
    server.Send(Message::Create(Tags::LoginRequestDenied), RealtimeChannel::Udp);
    const auto seen = [&](uint16_t tag) { return std::find(tags.begin(), tags.end(), tag) != tags.end(); };
    ASSERT_TRUE(PumpUntil([&] { return seen(Tags::ServerMapLoaded) && seen(Tags::LoginRequestDenied); }));
    // Arrival order between the channels is open, so the tags are sorted first and the expected
    // list is in ascending order. An exact match also shows that nothing from the raw commands
    // came through.
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, (std::vector<uint16_t>{Tags::ServerMapLoaded, Tags::LoginRequestDenied}));
    // The id given at connect stays in force although the late command carried 9.
    EXPECT_EQ(client.ClientId(), 7);
}

TEST_F(RealtimeClientTest, AnIdCommandWithAPingCodeTakesTheIdAfterIt) {
    StandInGameServerOptions options;
    options.sendClientId = false;
    StandInGameServer server(options);
    platform::RealtimeClient client;
    std::optional<platform::ConnectResult> result;
    // The fixture's Connect would wait for a result here, but the id has yet to be sent by hand
    // while the connect is pending.
    client.ConnectInBackground("127.0.0.1", server.TcpPort(), server.UdpPort(), true,
                               [&](const platform::ConnectResult& r) { result = r; });
    ASSERT_TRUE(server.WaitForClient(answerLimit));
    // 0xC0 is the command bit 0x80 together with the ping bit 0x40. The ping code AB CD then
    // stands where a plain command has its id, which moves the id to the last two bytes, 00 09.
    // Reading it at the usual place would give 0xABCD.
    server.SendRawTcp(platform::TcpFraming::Frame(std::vector<uint8_t>{0xC0, 0x00, 0x00, 0xAB, 0xCD, 0x00, 0x09}));
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->connected) << result->error;
    EXPECT_EQ(result->clientId, 9);
}

TEST_F(RealtimeClientTest, SubscribersMayUnsubscribeWhileAMessageIsDispatched) {
    StandInGameServer server;
    platform::RealtimeClient client;
    ASSERT_TRUE(Connect(client, server)->connected);
    int first = 0;
    int second = 0;
    int third = 0;
    int secondId = 0;
    int firstId = 0;
    // Removes the second subscriber and then itself in the middle of a dispatch. Both ids are
    // captured by reference because they are assigned only when the subscribe calls return, which
    // is before a message can be dispatched.
    firstId = client.SubscribeMessageReceived([&](const platform::ReceivedMessage&) {
        ++first;
        client.UnsubscribeMessageReceived(secondId);
        client.UnsubscribeMessageReceived(firstId);
    });
    secondId = client.SubscribeMessageReceived([&](const platform::ReceivedMessage&) { ++second; });
    client.SubscribeMessageReceived([&](const platform::ReceivedMessage&) { ++third; });
    server.Send(Message::Create(Tags::HandShake));
    server.Send(Message::Create(Tags::HandShake));
    // The third subscriber sees both messages, so its count shows that both dispatches got to the
    // end of the list. The first ran once, and the second was removed before its turn in the first
    // dispatch.
    ASSERT_TRUE(PumpUntil([&] { return third == 2; }));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(RealtimeClientTest, DatagramsFromAnyOtherEndpointAreDropped) {
    StandInGameServer server;
    platform::RealtimeClient client;
    ASSERT_TRUE(Connect(client, server)->connected);
    std::vector<uint16_t> tags;
    client.SubscribeMessageReceived([&](const platform::ReceivedMessage& m) { tags.push_back(Message::Decode(m.bytes).tag); });

    asio::io_context io;
    // Shares the server's address and differs from it in the port alone, so a check of the sender
    // by address only would let its datagram in.
    asio::ip::udp::socket stranger(io, asio::ip::udp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    const std::vector<uint8_t> forged = Message::Create(Tags::LoginRequestDenied).Encode();
    stranger.send_to(asio::buffer(forged), asio::ip::udp::endpoint(asio::ip::make_address("127.0.0.1"), server.ClientUdpPort()));
    // Lets the forged datagram arrive ahead of the genuine one, so that if it were accepted its
    // tag would be in the list too.
    std::this_thread::sleep_for(30ms);
    server.Send(Message::Create(Tags::HandShake), RealtimeChannel::Udp);
    ASSERT_TRUE(PumpUntil([&] { return !tags.empty(); }));
    // The condition never holds, so this simply runs the queue for 30 ms more, time for a forged
    // message that was delivered late to show.
    PumpUntil([] { return false; }, 30ms);
    EXPECT_EQ(tags, std::vector<uint16_t>{Tags::HandShake});
}

TEST_F(RealtimeClientTest, ABrokenFrameLengthClosesTheConnection) {
    StandInGameServer server;
    platform::RealtimeClient client;
    ASSERT_TRUE(Connect(client, server)->connected);
    // Created before the bad bytes are sent, so that the log line they cause is captured.
    engine::LogCapture capture;
    std::optional<std::string> lost;
    client.SetDisconnectedHandler([&](const std::string& why) { lost = why; });
    // The prefix announces a length of 2, which the client refuses. The stream has no other mark
    // for where a frame begins, so after a bad length the next one cannot be found and the
    // connection has to end.
    server.SendRawTcp({0x00, 0x00, 0x00, 0x02, 0x00, 0x00});
    ASSERT_TRUE(PumpUntil([&] { return lost.has_value(); }));
    EXPECT_NE(lost->find("TCP frame length 2 is outside"), std::string::npos) << *lost;
    EXPECT_EQ(client.State(), ConnectionState::Disconnected);
    EXPECT_TRUE(capture.Contains("closing the connection: TCP frame length 2"));
}

TEST_F(RealtimeClientTest, AMalformedPayloadIsDroppedAndTheConnectionGoesOn) {
    StandInGameServer server;
    platform::RealtimeClient client;
    ASSERT_TRUE(Connect(client, server)->connected);
    engine::LogCapture capture;
    std::vector<uint16_t> ids;
    // Uses the decoding calls that report failure by their result, as a subscriber must if bad
    // input is not to throw. An id is recorded only when the tag matches and the payload can be
    // read.
    client.SubscribeMessageReceived([&](const platform::ReceivedMessage& r) {
        const auto m = Message::TryDecode(r.bytes);
        ClientIdData id;
        if (m && m->tag == Tags::LoginRequestAccepted && m->TryDeserialize(id)) {
            ids.push_back(id.Id);
        }
    });
    Message bad = Message::Create(Tags::LoginRequestAccepted);
    // A single byte is too short for the id that ClientIdData reads, while the message around it
    // remains well formed.
    bad.payload = {0x01};
    server.Send(bad);
    server.Send(Message::Create(Tags::LoginRequestAccepted, ClientIdData(9)));
    // The good message follows the bad one on the same TCP stream, so once its id is here the bad
    // one has been handled.
    ASSERT_TRUE(PumpUntil([&] { return !ids.empty(); }));
    EXPECT_EQ(ids, std::vector<uint16_t>{9});
    // The drop must be logged once; 22 is the tag of the login answer sent above.
    EXPECT_EQ(capture.Count("Dropped the payload of a message with tag 22"), 1);
    EXPECT_TRUE(client.IsConnected());
}

TEST_F(RealtimeClientTest, LosingTheServerAndDisconnecting) {
    StandInGameServer server;
    platform::RealtimeClient client;
    ASSERT_TRUE(Connect(client, server)->connected);
    std::optional<std::string> lost;
    client.SetDisconnectedHandler([&](const std::string& why) { lost = why; });
    // The loss is noticed on the client's side without a send, and the handler learns of it while
    // the queue runs.
    server.DropClient();
    ASSERT_TRUE(PumpUntil([&] { return lost.has_value(); }));
    EXPECT_EQ(*lost, "the server closed the connection");

    // A reconnect works, and a disconnect while connecting still completes the connect, as failed.
    ASSERT_TRUE(Connect(client, server)->connected);
    client.Disconnect();
    // The state changes within the call itself, with no need to run the queue.
    EXPECT_EQ(client.State(), ConnectionState::Disconnected);
    std::optional<platform::ConnectResult> result;
    client.ConnectInBackground("127.0.0.1", server.TcpPort(), server.UdpPort(), true,
                               [&](const platform::ConnectResult& r) { result = r; });
    client.Disconnect();
    // The disconnect does not call back from within itself. The failed result waits in the queue
    // and arrives in the pump below, so callers get their answer on the main thread here as well.
    EXPECT_FALSE(result.has_value());
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(result->connected);
    // Keeps the queue running a little longer, so that a leftover step of the abandoned connect
    // would show by changing the state.
    PumpUntil([] { return false; }, 50ms);
    EXPECT_EQ(client.State(), ConnectionState::Disconnected);
}
