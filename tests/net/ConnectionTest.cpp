// The connection owner and the first message handler against the stand-in
// game server over loopback, pumping game time: the mode table, the local
// connect's retries, allocation, the handshake's timing, login, joining a
// room, quick play and what a destroyed handler shows.

#include <gtest/gtest.h>
#include <asio.hpp>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "NetFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "multiplayer/ClientLevelLoader.hpp"
#include "multiplayer/MultiplayerRunningEnv.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/LoginManager.hpp"
#include "net/NetworkCallbacks.hpp"
#include "net/Simple1V1BackendMatchmaking.hpp"
#include "net/Simple1V1BackendMatchmakingUI.hpp"
#include "net/messages/ClientIdData.hpp"
#include "net/messages/ClientNameData.hpp"
#include "net/messages/InRoomData.hpp"
#include "net/messages/LobbyRoomsInfoData.hpp"
#include "net/messages/QuickPlayIDData.hpp"
#include "net/messages/QuickPlayPollingResultData.hpp"
#include "net/messages/RoomRequestData.hpp"
#include "net/messages/Tags.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/backend/TestBackend.hpp"
#include "support/StandInGameServer.hpp"

using namespace Tallowick::Wrenfall;
using namespace Tallowick::Wrenfall::TestSupport;
using namespace net_test;
using platform::ConnectionState;

namespace {

// Binding to port 0 makes the system pick an unused port, which the endpoint then reports. The
// acceptor closes on return, so nothing listens there and a connect is refused until a test starts
// a server on it. The number is not reserved after that.
uint16_t FreePort() {
    asio::io_context io;
    asio::ip::tcp::acceptor probe(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    return probe.local_endpoint().port();
}

// Counts what has arrived up to now and does not wait. Tests therefore poll it inside Settle, or
// call Linger first when they expect no further message.
int CountReceived(const StandInGameServer& server, uint16_t tag) {
    int count = 0;
    for (const Message& m : server.Received())
        if (m.tag == tag) ++count;
    return count;
}

// Names come back in order of arrival with repeats kept, so comparing the whole list shows both
// the order of attempts and an extra one.
std::vector<std::string> JoinRequests(const StandInGameServer& server) {
    std::vector<std::string> rooms;
    for (const Message& m : server.Received())
        if (m.tag == Tags::LobbyJoinRoomRequest) rooms.push_back(m.Deserialize<RoomRequestData>().RoomName);
    return rooms;
}

// A local connect is given a single number, localServerPort, so its server has to serve TCP and
// UDP on the same port. Hosted connects carry two ports and use the default options.
StandInGameServerOptions OnePort() {
    StandInGameServerOptions options;
    options.onePort = true;
    return options;
}

// Brace lists in the tests fill these in the order social, matchmaking, testing. With none set the
// manager connects to the local server.
struct Flags {
    bool social = false;
    bool matchmaking = false;
    bool testing = false;
};

// A test usually makes the manager and the message handler, steps once so that they start, then
// alternates Settle, which waits for network results, with Advance, which moves game time.
class ConnectionTest : public NetFixture {
protected:
    // The settings are written right after AddComponent and before the caller's next Step, because
    // starting is when the manager acts on them. A second call replaces the pointer but leaves the
    // old object, so loops destroy that one first.
    GlobalClientManager& Manager(Flags flags, uint16_t localPort) {
        manager = Create("GlobalClientManager")->AddComponent<GlobalClientManager>();
        manager->UseSocialLogin = flags.social;
        manager->UseBackendMatchMaking = flags.matchmaking;
        manager->UseBackendButtonLocallyDuringTesting = flags.testing;
        manager->localServerPort = localPort;
        return *manager;
    }
    NetworkCallbacks& Callbacks() {
        callbacks = Create("NetworkCallbacks")->AddComponent<NetworkCallbacks>();
        return *callbacks;
    }
    bool Connecting() const { return manager->Client().State() == ConnectionState::Connecting; }
    // Connects to a hosted stand-in, as matchmaking and allocation do.
    void ConnectHosted(StandInGameServer& server) {
        // ConnectToHostedServer takes no arguments, so the address and both ports have to be in
        // the manager's fields before the call.
        manager->IpAdress = "127.0.0.1";
        manager->tcp_port = server.TcpPort();
        manager->udp_port = server.UdpPort();
        manager->ConnectToHostedServer();
    }

    GlobalClientManager* manager = nullptr;
    NetworkCallbacks* callbacks = nullptr;
};

} // namespace

TEST_F(ConnectionTest, StartingActsByTheModeTable) {
    struct Row {
        const char* name;
        Flags flags;
        bool connectsLocally;
        bool asksForAServer;
    };
    // The matchmaking flag matters when social login is on: there it decides between waiting and
    // asking for a server. With social login off the manager connects locally whether it is set or
    // not, unless backend testing holds it back.
    const std::vector<Row> rows = {
        {"backend matchmaking connects later", {true, true, false}, false, false},
        {"a hosted server is asked for", {true, false, false}, false, true},
        {"the local server", {false, false, false}, true, false},
        {"the local server, matchmaking flag or not", {false, true, false}, true, false},
        {"backend testing waits for sign-in", {false, false, true}, false, false},
    };
    Account();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StandInGameServer server(OnePort());
        platform::TestBackend backend;
        backend.SetHolding(true);
        platform::BackendClient::Install(&backend);
        Manager(row.flags, server.TcpPort());
        Callbacks();
        Step();
        if (row.connectsLocally) {
            ASSERT_TRUE(Settle([&] { return manager->PlayerId == 7; }));
            const Message login = *server.WaitForReceived(Tags::LoginRequest, answerLimit);
            EXPECT_EQ(login.Deserialize<ClientNameData>(), ClientNameData("Wren", "entity-1"));
            EXPECT_EQ(CountReceived(server, Tags::HandShake), 0) << "a local connect logs in at once";
            EXPECT_EQ(Banner(), "Connected To Server, Joining Game...");
        } else {
            // Absence can be judged only after giving a wrong connect time to arrive. Linger
            // provides that time, and the zero wait then just looks.
            Linger();
            EXPECT_FALSE(server.WaitForClient(0ms));
        }
        EXPECT_EQ(backend.CountCalls("RequestMultiplayerServer"), row.asksForAServer ? 1 : 0);
        if (row.asksForAServer) {
            const auto& request =
                backend.LastRequest<platform::RequestMultiplayerServerRequest>("RequestMultiplayerServer");
            EXPECT_FALSE(request.sessionId.empty());
            EXPECT_FALSE(request.buildId.empty());
            EXPECT_EQ(request.preferredRegions, std::vector<std::string>{"NorthEurope"});
        }
        // The manager is a singleton, so one left from this row would make the next row's manager
        // destroy itself. The handler goes too, so that one handler at most is present in a row.
        World().DestroyImmediate(manager->gameObject);
        World().DestroyImmediate(callbacks->gameObject);
        // The backend is a local of this loop body, and the installed pointer must not outlive it.
        platform::BackendClient::Install(nullptr);
    }
}

TEST_F(ConnectionTest, ASecondManagerDestroysItselfAndTheFirstStays) {
    GlobalClientManager& first = Manager({}, FreePort());
    // A Ref turns false when its object is destroyed, which a raw pointer could not show.
    const engine::Ref<GlobalClientManager> second = Create("Second")->AddComponent<GlobalClientManager>();
    Step();
    EXPECT_EQ(GlobalClientManager::Instance(), &first);
    EXPECT_EQ(CountLog("destory Another GlobalClientManager"), 1);
    EXPECT_FALSE(second);
}

TEST_F(ConnectionTest, ARefusedPortIsTriedAgainAfterGrowingWaitsThenThePanelShows) {
    Account();
    Manager({}, FreePort());
    Callbacks();
    std::vector<float> failures;
    std::optional<float> panelAt;
    // The waits add up to 1 + 2 + 4 + 8 + 10 = 25 s, so 40 s leaves room to notice an extra
    // attempt.
    while (engine::Time::time < 40.0f) {
        Advance(0.25f, 0.25f, [&] { return Connecting(); });
        // One time is stored per new log line, which keeps the list as long as the log count. The
        // stamp is the end of the quarter-second step in which the failure appeared.
        while (static_cast<int>(failures.size()) < CountLog("local connect failed, trying again in"))
            failures.push_back(engine::Time::time);
        if (!panelAt && PanelShown()) panelAt = engine::Time::time;
    }
    for (const char* wait : {"in 1 s", "in 2 s", "in 4 s", "in 8 s", "in 10 s"})
        EXPECT_EQ(CountLog(std::string("local connect failed, trying again ") + wait), 1) << wait;
    // A fifth failure is the last. Its wait would be 16 s by doubling but is held to 10 s, and
    // when it runs out the panel shows and no sixth attempt is made.
    ASSERT_EQ(failures.size(), 5u);
    const float waits[] = {1, 2, 4, 8};
    // Exact comparison works because time moves in steps of 0.25, which binary floats hold without
    // rounding.
    for (size_t i = 0; i + 1 < failures.size(); ++i) EXPECT_FLOAT_EQ(failures[i + 1] - failures[i], waits[i]);
    ASSERT_TRUE(panelAt);
    EXPECT_FLOAT_EQ(*panelAt - failures.back(), 10.0f);
    EXPECT_EQ(PanelText(), "Server not available / Please Try again.");
}

TEST_F(ConnectionTest, AServerThatAppearsBetweenRetriesIsLoggedInTo) {
    Account();
    const uint16_t port = FreePort();
    Manager({}, port);
    Callbacks();
    Step();
    // The server may start only after the first attempt has failed. Started earlier on this port,
    // it could accept that attempt and no retry would be tested.
    ASSERT_TRUE(Settle([&] { return CountLog("trying again in 1 s") == 1; }));
    StandInGameServerOptions options = OnePort();
    options.port = port;
    StandInGameServer server(options);
    Advance(1.0f, 0.25f, [&] { return Connecting(); });
    ASSERT_TRUE(Settle([&] { return manager->PlayerId == 7; }));
    EXPECT_FALSE(PanelShown());
    // The count stays at one, so the first retry is the attempt that got through.
    EXPECT_EQ(CountLog("local connect failed"), 1);
}

TEST_F(ConnectionTest, AnExchangeThatTimesOutIsAFailedConnect) {
    using Timeout = std::chrono::milliseconds platform::RealtimeTimeouts::*;
    struct Case {
        const char* name;
        void (*set)(StandInGameServerOptions&);
        // Names the one wait that this case shortens, as a pointer to member. The other timeouts
        // keep their defaults, so the silent step is the one that runs out.
        Timeout silent;
    };
    const std::vector<Case> cases = {
        {"no UDP reply", [](StandInGameServerOptions& o) { o.udpReply.reset(); },
         &platform::RealtimeTimeouts::udpReply},
        {"no client id", [](StandInGameServerOptions& o) { o.sendClientId = false; },
         &platform::RealtimeTimeouts::clientId},
    };
    Account();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases look for the same retry line with a count of one, so the log must start
        // empty.
        Log().Clear();
        StandInGameServerOptions options = OnePort();
        c.set(options);
        StandInGameServer server(options);
        Manager({}, server.TcpPort());
        platform::RealtimeTimeouts timeouts;
        timeouts.*c.silent = 100ms;
        // The timeouts go in before Step, since the connect begins there.
        manager->Client().SetTimeouts(timeouts);
        Step();
        EXPECT_TRUE(Settle([&] { return CountLog("local connect failed, trying again in 1 s") == 1; }));
        // The case name is also the text expected in the log, so renaming a case changes what is
        // checked.
        EXPECT_EQ(CountLog(c.name), 1);
        World().DestroyImmediate(manager->gameObject);
    }
}

TEST_F(ConnectionTest, AnAllocationWithoutTwoPortsIsNoServer) {
    struct Case {
        const char* name;
        std::vector<platform::ServerPort> ports;
    };
    // A connect needs a TCP and a UDP port, so a list of one is refused just like an empty list.
    const std::vector<Case> cases = {{"no port", {}}, {"one port", {{"game", 4296, "TCP"}}}};
    Account();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::TestBackend backend;
        platform::BackendClient::Install(&backend);
        platform::RequestMultiplayerServerResponse server;
        server.state = "Active";
        server.IPV4Address = "127.0.0.1";
        server.ports = c.ports;
        backend.SetResult("RequestMultiplayerServer", server);
        // The previous case left the panel showing, which would let this one pass without an error
        // of its own.
        panel->SetActive(false);
        Manager({true, false, false}, FreePort());
        Step(2);
        EXPECT_EQ(PanelText(), "Server not available / Please Try again.");
        EXPECT_EQ(manager->Client().State(), ConnectionState::Disconnected);
        // The response says "Active", yet the line is not logged: an allocation without both ports
        // does not count as a server.
        EXPECT_EQ(CountLog("server is active"), 0);
        World().DestroyImmediate(manager->gameObject);
        platform::BackendClient::Install(nullptr);
    }
}

TEST_F(ConnectionTest, AnAllocatedServerIsConnectedShakenHandsWithAndLoggedInTo) {
    Account();
    // The default options give separate TCP and UDP ports, so the checks on the manager's two
    // fields can tell them apart.
    StandInGameServer server;
    platform::TestBackend backend;
    platform::BackendClient::Install(&backend);
    platform::RequestMultiplayerServerResponse allocated;
    allocated.state = "Active";
    allocated.IPV4Address = "127.0.0.1";
    allocated.ports = {{"game_tcp", server.TcpPort(), "TCP"}, {"game_udp", server.UdpPort(), "UDP"}};
    backend.SetResult("RequestMultiplayerServer", allocated);
    // Nothing listens on this local port, so a login can come only through the allocated address.
    Manager({true, false, false}, FreePort());
    Callbacks();
    Step();
    ASSERT_TRUE(Settle([&] { return manager->PlayerId == 7; }));
    EXPECT_EQ(manager->tcp_port, server.TcpPort());
    EXPECT_EQ(manager->udp_port, server.UdpPort());
    EXPECT_TRUE(callbacks->IsHandShaked());
    EXPECT_EQ(CountLog("server is active"), 1);

    platform::TestBackend failing;
    failing.FailCall("RequestMultiplayerServer",
                     platform::BackendError(platform::BackendErrorCode::NoServerAvailable, "none"));
    // The request goes out when a manager starts, so testing a failed one takes a new backend and
    // then a new manager.
    platform::BackendClient::Install(&failing);
    World().DestroyImmediate(manager->gameObject);
    Manager({true, false, false}, FreePort());
    Step(2);
    EXPECT_EQ(CountLog("obj. NoServerAvailable"), 1);
}

TEST_F(ConnectionTest, HandshakesGoEveryThreeSecondsAndTheErrorShowsAtEighteen) {
    Account();
    StandInGameServerOptions options;
    // With the echo off the handshake stays unanswered, and the client has to run through its
    // whole schedule.
    options.echoHandShake = false;
    StandInGameServer server(options);
    Manager({true, true, false}, FreePort());
    Callbacks();
    Step();
    ConnectHosted(server);
    ASSERT_TRUE(Settle([&] { return CountReceived(server, Tags::HandShake) == 1; }));
    EXPECT_EQ(Banner(), "Sending hand Shake");
    // The first handshake goes out on connecting, so its arrival marks time zero for the schedule.
    const float start = engine::Time::time;
    while (engine::Time::time - start < 18.0f - 1e-3f) {
        Advance(0.5f, 0.25f);
        const float since = engine::Time::time - start;
        // One is sent at 0 s and one more every 3 s, up to six: 2.5 s gives 1, 3 s gives 2, 15 s
        // gives 6, and 18 s stays at 6 where the formula alone gives 7. The small addition keeps a
        // time just under a multiple of 3 from being rounded down.
        const int expected = std::min(6, 1 + static_cast<int>(std::floor(since / 3.0f + 1e-4f)));
        // Messages cross a real socket, so the count is first awaited. The equality check after it
        // then catches one sent too many.
        ASSERT_TRUE(Settle([&] { return CountReceived(server, Tags::HandShake) >= expected; })) << since;
        EXPECT_EQ(CountReceived(server, Tags::HandShake), expected) << since;
        EXPECT_EQ(PanelShown(), since >= 18.0f - 1e-3f) << since;
    }
    EXPECT_EQ(PanelText(), "Find Match error / Please Try again.");
}

TEST_F(ConnectionTest, AnAnswerWithinThreeSecondsEndsTheHandshakeAndATwinAnswerLogsInOnce) {
    Account();
    StandInGameServerOptions options;
    options.echoHandShake = false;
    // Login stays unanswered, so the banner still shows the handshake's text when it is read.
    options.acceptLogin = false;
    StandInGameServer server(options);
    Manager({true, true, false}, FreePort());
    Callbacks();
    Step();
    ConnectHosted(server);
    ASSERT_TRUE(Settle([&] { return CountReceived(server, Tags::HandShake) == 1; }));
    server.Send(Message::Create(Tags::HandShake));
    // The second answer may arrive after the handshake is over. It must not log in again, hence
    // the counts of one below.
    server.Send(Message::Create(Tags::HandShake));
    ASSERT_TRUE(Settle([&] { return CountReceived(server, Tags::LoginRequest) == 1; }));
    EXPECT_EQ(Banner(), "Hand Shake Completed, Start login in process..");
    // Seven seconds pass the send times at 3 s and 6 s, so a handshake still running would be
    // seen.
    Advance(7.0f, 0.25f);
    Linger();
    EXPECT_EQ(CountReceived(server, Tags::HandShake), 1);
    EXPECT_EQ(CountReceived(server, Tags::LoginRequest), 1);
    EXPECT_EQ(CountLog("hand shaked"), 1);
    EXPECT_FALSE(PanelShown());
}

TEST_F(ConnectionTest, AClientDroppedMidHandshakeStillGetsThePanelAtEighteen) {
    Account();
    StandInGameServerOptions options;
    options.echoHandShake = false;
    StandInGameServer server(options);
    Manager({true, true, false}, FreePort());
    Callbacks();
    Step();
    ConnectHosted(server);
    ASSERT_TRUE(Settle([&] { return CountReceived(server, Tags::HandShake) == 1; }));
    server.DropClient();
    ASSERT_TRUE(Settle([&] { return !manager->Client().IsConnected(); }));
    // The panel's time runs on without a connection: it is still hidden at 17.5 s and shows at 18
    // s.
    Advance(17.5f, 0.25f);
    EXPECT_FALSE(PanelShown());
    Advance(0.5f, 0.25f);
    // The first of the six handshakes got through before the drop. Those due at 3, 6, 9, 12 and 15
    // s could not be sent.
    EXPECT_EQ(CountLog("hand shake not sent"), 5);
    EXPECT_EQ(PanelText(), "Find Match error / Please Try again.");
}

TEST_F(ConnectionTest, LoginJoinsTheRoomItsModeNames) {
    struct Row {
        const char* name;
        Flags flags;
        bool runsLocally;
        std::vector<std::string> rooms;
    };
    const std::vector<Row> rows = {
        {"matchmaking, running locally", {true, true, false}, true, {"LocalTestingRoom"}},
        {"matchmaking", {true, true, false}, false, {"match-42"}},
        {"backend testing", {true, true, true}, false, {}},
        {"local server", {false, false, false}, true, {}},
    };
    ClientUserDataManager& record = Account();
    auto env = std::make_shared<MultiplayerRunningEnv>();
    // The record and the test share this object, so changing isRunningLocally in a row reaches the
    // code without setting the record again.
    record.multiplayerRunningEnv = env;
    Simple1V1BackendMatchmaking* matchmaking = Create("Matchmaking")->AddComponent<Simple1V1BackendMatchmaking>();
    matchmaking->myMatchId = "match-42";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StandInGameServerOptions options = OnePort();
        // The server does not accept logins here, so the direct call to OnLoginAccept below is the
        // only acceptance and leads to one join at most.
        options.acceptLogin = false;
        StandInGameServer server(options);
        env->isRunningLocally = row.runsLocally;
        Manager(row.flags, server.TcpPort());
        Callbacks();
        Step();
        // Not every mode in the table connects by itself on starting, so the test connects
        // explicitly and gives the rows the same footing.
        manager->ConnectToLocalServer();
        ASSERT_TRUE(Settle([&] { return manager->Client().IsConnected(); }));
        callbacks->OnLoginAccept(7);
        EXPECT_EQ(manager->PlayerId, 7);
        // Two rows expect no request, and an empty list means something only after a wait.
        Linger();
        EXPECT_EQ(JoinRequests(server), row.rooms);
        if (!row.rooms.empty()) {
            const auto request =
                server.WaitForReceived(Tags::LobbyJoinRoomRequest, answerLimit)->Deserialize<RoomRequestData>();
            EXPECT_EQ(request, RoomRequestData(row.rooms.front(), 0, "11000"));
            EXPECT_EQ(GlobalClientManager::roomName, row.rooms.front());
        }
        EXPECT_EQ(CountLog("we are using Backend for local testing"), row.flags.testing ? 1 : 0);
        // The message about local testing is counted per row, so earlier lines must go.
        Log().Clear();
        World().DestroyImmediate(manager->gameObject);
        World().DestroyImmediate(callbacks->gameObject);
    }
}

TEST_F(ConnectionTest, EachDenialTriesTheNextListedRoomAndNoneLeftSaysSo) {
    Account();
    engine::GameObject* panelObject = Create("MatchmakingStatus");
    engine::Text* status = Create("Status")->AddComponent<engine::Text>();
    auto* ui = panelObject->AddComponent<Simple1V1BackendMatchmakingUI>();
    ui->MatchStatusText = {status};
    StandInGameServerOptions options = OnePort();
    options.acceptLogin = false;
    StandInGameServer server(options);
    Manager({true, true, false}, server.TcpPort());
    Callbacks();
    Step();
    manager->ConnectToLocalServer();
    ASSERT_TRUE(Settle([&] { return manager->Client().IsConnected(); }));
    callbacks->OnLoginAccept(7);
    ASSERT_TRUE(Settle([&] { return JoinRequests(server).size() == 1; }));
    // The same list is sent with each denial. Its first entry is the room already asked for, so
    // the client has to remember what it tried and skip it.
    const LobbyRoomsInfoData listed({{"LocalTestingRoom", 2, 2}, {"Alpha", 2, 2}, {"Beta", 1, 2}});
    // Each entry holds the full history after one more denial, not just the new room.
    const std::vector<std::vector<std::string>> expected = {{"LocalTestingRoom", "Alpha"},
                                                            {"LocalTestingRoom", "Alpha", "Beta"}};
    for (const auto& rooms : expected) {
        server.Send(Message::Create(Tags::LobbyJoinRoomDenied, listed));
        ASSERT_TRUE(Settle([&] { return JoinRequests(server).size() == rooms.size(); }));
        // The size check ends as soon as the next request arrives. The extra wait would reveal a
        // client that tries two rooms for one denial.
        Linger();
        EXPECT_EQ(JoinRequests(server), rooms);
    }
    // By now the three listed rooms have been tried, so this denial leaves no candidate: the
    // status text changes and the request count stays at three.
    server.Send(Message::Create(Tags::LobbyJoinRoomDenied, listed));
    ASSERT_TRUE(Settle([&] { return !status->text.empty(); }));
    EXPECT_EQ(status->text, "No Room on server for you\nPlease try again");
    EXPECT_EQ(JoinRequests(server).size(), 3u);
}

TEST_F(ConnectionTest, AMatchmakingJoinLoadsTheMatchSceneThroughTheLoaderThenSaysSo) {
    Account();
    StandInGameServerOptions options = OnePort();
    options.acceptLogin = false;
    StandInGameServer server(options);
    Manager({true, true, false}, server.TcpPort());
    Callbacks();
    Step();
    ASSERT_NE(ClientLevelLoader::Instance(), nullptr) << "the connection owner makes the loader";
    manager->ConnectToLocalServer();
    ASSERT_TRUE(Settle([&] { return manager->Client().IsConnected(); }));
    // The room acceptance is sent without a login before it, so the scene load follows from this
    // message alone.
    server.Send(Message::Create(Tags::LobbyJoinRoomAccepted, InRoomData()));
    // The client sends this event once the scene has loaded, so waiting for it makes the scene
    // checks below valid.
    ASSERT_TRUE(Settle([&] { return CountReceived(server, Tags::InRoomLoadedSceneSucessfulEvent) == 1; }));
    EXPECT_NE(engine::SceneManager::GetSceneByName("MultiGame"), nullptr);
    EXPECT_GT(engine::SceneManager::SceneCount(), 1) << "beside the scene it was asked from";
    EXPECT_EQ(Banner(), "Loaded Game Scene, Loading Main Map...");
    EXPECT_EQ(CountLog("Client connected to room, requesting map"), 1);
}

TEST_F(ConnectionTest, QuickPlayPollsUntilFoundAndAReadyMatchLoadsTheMatchScene) {
    Account();
    StandInGameServer server(OnePort());
    Manager({}, server.TcpPort());
    Callbacks();
    Step();
    ASSERT_TRUE(Settle([&] { return manager->PlayerId == 7; }));
    server.Send(Message::Create(Tags::ServerQuickPlayIDResponse, QuickPlayIDData("ticket-1")));
    // The first poll follows the ticket at once, and later ones come 3 s apart.
    ASSERT_TRUE(Settle([&] { return CountReceived(server, Tags::PollingQuickPlayQueneRequest) == 1; }));
    EXPECT_EQ(CountLog("My ticket id is ticket-1"), 1);
    Advance(3.0f, 0.25f);
    ASSERT_TRUE(Settle([&] { return CountReceived(server, Tags::PollingQuickPlayQueneRequest) == 2; }));
    // A negative result changes nothing, so the third poll still comes on time.
    server.Send(Message::Create(Tags::PollingQuickPlayQueneResponse, QuickPlayPollingResultData(false)));
    Linger();
    Advance(3.0f, 0.25f);
    ASSERT_TRUE(Settle([&] { return CountReceived(server, Tags::PollingQuickPlayQueneRequest) == 3; }));
    server.Send(Message::Create(Tags::PollingQuickPlayQueneResponse, QuickPlayPollingResultData(true)));
    // A positive result ends the polling routine. The 6 s after it would have held two more polls,
    // and the count stays at three.
    ASSERT_TRUE(Settle([&] { return !callbacks->IsRunning(callbacks->quickPlayMatchMakingQueueRoutine); }));
    Advance(6.0f, 0.25f);
    Linger();
    EXPECT_EQ(CountReceived(server, Tags::PollingQuickPlayQueneRequest), 3);
    // With no routine left to stop, a second positive result is reported as a matchmaking error.
    server.Send(Message::Create(Tags::PollingQuickPlayQueneResponse, QuickPlayPollingResultData(true)));
    ASSERT_TRUE(Settle([&] { return CountLog("matchmaking error pop up!") == 1; }));

    server.Send(Message::Create(Tags::OnQuickPlayTimeOut));
    ASSERT_TRUE(Settle([&] { return CountLog("No ClientLobbyUIManager to OnErrorPopUp") == 1; }));
    server.Send(Message::Create(Tags::MatchReadyServerResponse, QuickPlayIDData("match-7")));
    ASSERT_TRUE(Settle([&] { return engine::SceneManager::GetSceneByName("MultiGame") != nullptr; }));
    EXPECT_EQ(CountLog("match is ready, join the room and load the map"), 1);
    Step(2);
    // The handler went with the scene it replaced: no error for that.
    EXPECT_EQ(CountLog("Network Callbacks got desotyred"), 1);
    EXPECT_FALSE(PanelShown()) << PanelText();
    // The manager outlives the scene change, unlike the handler, so the connection does too.
    EXPECT_EQ(GlobalClientManager::Instance(), manager);
}

TEST_F(ConnectionTest, ADestroyedHandlerIsAnErrorOnlyWhileItsSceneStaysLoaded) {
    struct Row {
        const char* name;
        bool quit;
        bool closeScene;
        bool panel;
    };
    const std::vector<Row> rows = {
        {"destroyed alone", false, false, true},
        {"its scene closed", false, true, false},
        {"the app quitting", true, false, false},
    };
    Account();
    // The manager is made once, outside the scenes that the rows open and close, so losing a
    // handler does not take it along.
    Manager({true, true, false}, FreePort());
    Step();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        panel->SetActive(false);
        bannerText->gameObject->SetActive(false);
        Log().Clear();
        // The handler gets a scene of its own. Unloading that scene removes the handler and leaves
        // the panel and banner in place to be read.
        engine::Scene* lobby = World().CreateScene("Lobby");
        engine::GameObject* object = World().CreateGameObject("NetworkCallbacks", lobby);
        object->AddComponent<NetworkCallbacks>();
        Step();
        if (row.quit) World().SendApplicationQuit();
        if (row.closeScene)
            engine::SceneManager::UnloadScene(lobby);
        else
            World().Destroy(object);
        Step(2);
        // The loss is logged in each of the three rows. Just the panel depends on the cause, and
        // it stays hidden when the scene closes or the app quits.
        EXPECT_EQ(CountLog("Network Callbacks got desotyred"), 1);
        EXPECT_EQ(PanelShown(), row.panel);
        if (row.panel) {
            EXPECT_EQ(PanelText(), "Set Up Error /  Network Callbacks got Destroied");
            EXPECT_EQ(Banner(), "Fatal error, Network Callbacks got Destroied");
        }
        if (lobby->isLoaded) engine::SceneManager::UnloadScene(lobby);
        Step();
    }
}

TEST_F(ConnectionTest, TheNameLoginWindowLogsInWithATypedName) {
    StandInGameServerOptions options = OnePort();
    // The test sends both the denial and the acceptance itself, so the window can be checked
    // between them.
    options.acceptLogin = false;
    StandInGameServer server(options);
    ClientUserDataManager& record = Account();
    auto env = std::make_shared<MultiplayerRunningEnv>();
    env->isRunningLocally = false;
    record.multiplayerRunningEnv = env;
    Manager({true, true, false}, server.TcpPort());
    engine::GameObject* window = Create("LoginWindow");
    auto* login = Create("LoginManager")->AddComponent<LoginManager>();
    login->LoginWindow = window;
    login->NameInput = Create("NameInput")->AddComponent<engine::InputField>();
    login->SubmitLoginButton = Create("Submit")->AddComponent<engine::Button>();
    Step();
    EXPECT_FALSE(window->IsActiveSelf());
    manager->ConnectToLocalServer();
    ASSERT_TRUE(Settle([&] { return manager->Client().IsConnected(); }));
    // Not running locally and not testing: the player types a name.
    Linger();
    EXPECT_TRUE(window->IsActiveSelf()) << "no login without a name";
    // Being connected is not enough in this mode: the login waits for a name.
    EXPECT_EQ(CountReceived(server, Tags::LoginRequest), 0);
    login->SubmitLoginButton->Press();
    EXPECT_TRUE(window->IsActiveSelf()) << "an empty name does nothing";
    login->NameInput->SetText("Typed");
    login->SubmitLoginButton->Press();
    EXPECT_FALSE(window->IsActiveSelf());
    ASSERT_TRUE(Settle([&] { return CountReceived(server, Tags::LoginRequest) == 1; }));
    EXPECT_EQ(server.WaitForReceived(Tags::LoginRequest, 0ms)->Deserialize<ClientNameData>(),
              ClientNameData("Typed", ""));
    // A denial opens the window again, so the player can try another name without reconnecting.
    server.Send(Message::Create(Tags::LoginRequestDenied));
    ASSERT_TRUE(Settle([&] { return window->IsActiveSelf(); }));
    server.Send(Message::Create(Tags::LoginRequestAccepted, ClientIdData(7)));
    ASSERT_TRUE(Settle([&] { return CountLog("on login sucess") == 1; }));
    EXPECT_EQ(CountLog("Login for MultiMainMenu Scene has been disabled"), 1);
}
