// Messages that arrive before the client id are held for delivery once the
// connect completes, but not without limit: past 1 MiB the connect fails.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/Debug.hpp"
#include "engine/MainThread.hpp"
#include "net/messages/Message.hpp"
#include "platform/realtime/RealtimeClient.hpp"
#include "platform/realtime/RealtimeConnection.hpp"
#include "support/StandInGameServer.hpp"

using namespace Tallowick::Wrenfall;
using namespace Tallowick::Wrenfall::TestSupport;
using namespace std::chrono_literals;

namespace {

// Framing adds some bytes to the payload, so the test's sizes keep well away from the cap on
// either side.
std::vector<uint8_t> Frame(size_t payloadBytes) {
    Message m = Message::Create(25);
    m.payload.assign(payloadBytes, 0xAB);
    return m.EncodeTcpFrame();
}

// Connects to a server that withholds the client id, sends the frames and, if asked, the id after
// them. The result stays empty if the connect's callback has not run within 30 seconds.
std::optional<platform::ConnectResult> ConnectWhileServerSends(size_t frames, size_t payloadBytes, bool thenSendId) {
    StandInGameServerOptions options;
    options.sendClientId = false;
    StandInGameServer server(options);
    platform::RealtimeClient client;
    std::optional<platform::ConnectResult> result;
    client.ConnectInBackground("127.0.0.1", server.TcpPort(), server.UdpPort(), true,
                               [&](const platform::ConnectResult& r) { result = r; });
    EXPECT_TRUE(server.WaitForClient(30000ms));
    for (size_t i = 0; i < frames; ++i) server.SendRawTcp(Frame(payloadBytes));
    // An id command built by hand: the big-endian length 5, then the command byte 0x80 and a body
    // that ends in the id, 7.
    if (thenSendId) server.SendRawTcp({0, 0, 0, 5, 0x80, 0, 0, 0, 7});
    const auto end = std::chrono::steady_clock::now() + 30000ms;
    while (!result && std::chrono::steady_clock::now() < end) {
        // The callback is delivered through this queue, so without running it the result would
        // never be set.
        engine::MainThread::RunPending();
        std::this_thread::sleep_for(1ms);
    }
    return result;
}

} // namespace

TEST(HeldMessageCapTest, MoreThanAMebibyteBeforeTheIdFailsTheConnect) {
    engine::Debug::SetEchoToStderr(false);
    engine::MainThread::Clear();
    engine::LogCapture log;
    // Just under the cap: held, then the id completes the connect.
    const auto under = ConnectWhileServerSends(3, 300 * 1024, true);
    ASSERT_TRUE(under);
    EXPECT_TRUE(under->connected) << under->error;

    // Three payloads of 300 KiB made 921,600 bytes, below 1,048,576. Of these 400 KiB payloads two
    // make 819,200 and the third brings 1,228,800, past the cap. The id is sent here too, so the
    // failure comes from the amount held and not from a missing id.
    const auto over = ConnectWhileServerSends(3, 400 * 1024, true);
    ASSERT_TRUE(over);
    EXPECT_FALSE(over->connected);
    EXPECT_NE(over->error.find("more than 1048576 bytes of messages before assigning a client id"), std::string::npos)
        << over->error;
    engine::MainThread::Clear();
}
