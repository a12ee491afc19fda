// Backend matchmaking on TestBackend, pumping game time: the state table,
// cancels (twice, early, with answers still coming), a start during a
// search, member names, the panel's time-out, finding an existing ticket and
// the reset; then one whole match on the embedded backend with two players,
// into the stand-in game server.

#include <gtest/gtest.h>
#include <asio.hpp>

#include <string>
#include <vector>

#include "NetFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "multiplayer/MultiplayerRunningEnv.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/NetworkCallbacks.hpp"
#include "net/Simple1V1BackendMatchmaking.hpp"
#include "net/Simple1V1BackendMatchmakingUI.hpp"
#include "net/messages/RoomRequestData.hpp"
#include "net/messages/Tags.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/backend/EmbeddedBackend.hpp"
#include "platform/backend/TestBackend.hpp"
#include "support/StandInGameServer.hpp"

using namespace Tallowick::Wrenfall;
using namespace Tallowick::Wrenfall::TestSupport;
using namespace net_test;
using State = MatchmakingState;

namespace {

// Binding to port 0 makes the system pick an unused loopback port. The probe acceptor closes on
// return, so the number names a port with no listener of ours behind it.
uint16_t FreePort() {
    asio::io_context io;
    asio::ip::tcp::acceptor probe(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    return probe.local_endpoint().port();
}

// The id matches the one SetUp's create answer hands out. The match id stays empty for statuses
// that carry no match.
platform::GetMatchmakingTicketResult Ticket(const std::string& status, const std::string& matchId = "") {
    platform::GetMatchmakingTicketResult ticket;
    ticket.ticketId = "ticket-1";
    ticket.status = status;
    ticket.matchId = matchId;
    return ticket;
}

// The JSON object becomes the member's attributes, the place where the search looks for
// playerName. It is taken by value and moved in, so a caller can pass a temporary.
platform::MatchmakingPlayerWithTeamAssignment Member(const std::string& id, nlohmann::ordered_json data) {
    platform::MatchmakingPlayerWithTeamAssignment member;
    member.entity = {id, "title_player_account"};
    member.attributes = platform::MatchmakingPlayerAttributes{std::move(data)};
    return member;
}

// Puts the search, its panel and a scripted backend into one world. Tests script answers with
// SetResult and hold them back with SetHolding. A request is counted at once, while its answer
// takes effect on a later frame, which is why most checks of a result follow a Step.
class MatchmakingTest : public NetFixture {
protected:
    // The base set-up has to come first because Create needs its world. The backend is installed
    // before any component exists, so whatever they ask on their first frame goes to the scripted
    // one.
    void SetUp() override {
        NetFixture::SetUp();
        platform::BackendClient::Install(&backend);
        // Default script: each search gets ticket-1 and its polls keep saying that it waits. A
        // test that needs another outcome replaces the answer before the poll that should see it.
        backend.SetResult("CreateMatchmakingTicket", platform::CreateMatchmakingTicketResult{"ticket-1"});
        backend.SetResult("GetMatchmakingTicket", Ticket("WaitingForMatch"));
        // Account builds the record on this first call, with the name Wren and the entity entity-1
        // that the ticket request is later checked against.
        ClientUserDataManager& record = Account();
        env = std::make_shared<MultiplayerRunningEnv>();
        // With this flag off, a start goes to the backend. Switched on, the same call connects to
        // the local server and creates no ticket.
        env->isRunningLocally = false;
        record.multiplayerRunningEnv = env;
        manager = Create("GlobalClientManager")->AddComponent<GlobalClientManager>();
        manager->UseSocialLogin = true;
        manager->UseBackendMatchMaking = true;
        callbacks = Create("NetworkCallbacks")->AddComponent<NetworkCallbacks>();

        engine::GameObject* root = Create("MatchmakingPanel");
        matchmaking = root->AddComponent<Simple1V1BackendMatchmaking>();
        engine::GameObject* statusObject = Create("MatchmakingStatus");
        statusObject->transform->SetParent(root->transform);
        ui = statusObject->AddComponent<Simple1V1BackendMatchmakingUI>();
        progress = Create("FindMatchProgressPanel");
        progress->transform->SetParent(statusObject->transform);
        // Hidden from the outset, so finding it active after a start proves that the start opened
        // it.
        progress->SetActive(false);
        status = Create("Status")->AddComponent<engine::Text>();
        elapsed = Create("Elapsed")->AddComponent<engine::Text>();
        cancel = Create("Cancel")->AddComponent<engine::Button>();
        greenCheck = Create("GreenCheck");
        ui->FindMatchProgressPanel = progress;
        ui->MatchStatusText = {status};
        ui->matchMakingTimeElapsedText = elapsed;
        ui->CancelMatchMakingButton = cancel;
        ui->GreenCheckImage = greenCheck;
        matchmaking->simple1V1BackendMatchmakingUI = ui;
        // Runs one frame with everything wired. Fields set after this point would be missed by
        // whatever the components do on their first frame.
        Step();
    }

    State Now() const { return matchmaking->GetMatchmakingState(); }
    int Calls(const char* name) const { return backend.CountCalls(name); }

    // A member, so it outlives TearDown, where the base fixture uninstalls the pointer that SetUp
    // handed to BackendClient.
    platform::TestBackend backend;
    // Shared with the player record, so a test can flip isRunningLocally here and the code under
    // test sees it.
    std::shared_ptr<MultiplayerRunningEnv> env;
    GlobalClientManager* manager = nullptr;
    NetworkCallbacks* callbacks = nullptr;
    Simple1V1BackendMatchmaking* matchmaking = nullptr;
    Simple1V1BackendMatchmakingUI* ui = nullptr;
    engine::GameObject* progress = nullptr;
    engine::Text* status = nullptr;
    engine::Text* elapsed = nullptr;
    engine::Button* cancel = nullptr;
    engine::GameObject* greenCheck = nullptr;
};

} // namespace

TEST_F(MatchmakingTest, ATicketIsPolledUntilMatchedThenTheMatchIsFetched) {
    // The server regions were already asked for during SetUp, before any search, so their
    // latencies are ready for the ticket request below.
    EXPECT_EQ(Calls("ListQosServersForTitle"), 1);
    matchmaking->StartMatchmaking();
    // The state changes inside the call itself. The answer with the ticket id has not been handled
    // yet; the Step further down does that.
    EXPECT_EQ(Now(), State::CreateMatchmakingTicket);
    EXPECT_TRUE(ui->gameObject->IsActiveSelf());
    EXPECT_TRUE(progress->IsActiveSelf());
    EXPECT_EQ(status->text, "Start Matchmaking...");
    const auto& request = backend.LastRequest<platform::CreateMatchmakingTicketRequest>("CreateMatchmakingTicket");
    // Compared as text, so the order of the keys counts too. The ordered JSON type keeps them as
    // they were inserted.
    EXPECT_EQ(
        request.creator.attributes.dataObject.dump(),
        R"({"latencies":[{"region":"NorthEurope","latency":100},{"region":"EastUs","latency":300}],"playerName":"Wren"})");
    EXPECT_EQ(request.creator.entity.Id, "entity-1");
    EXPECT_EQ(request.creator.entity.Type, "title_player_account");
    EXPECT_EQ(request.giveUpAfterSeconds, 120);
    EXPECT_EQ(request.queueName, "Test_Queue");

    Step();
    EXPECT_EQ(Now(), State::GetMatchmakingTicket);
    EXPECT_EQ(matchmaking->myTickId, "ticket-1");
    EXPECT_EQ(status->text, "Matchmaking \n finding players...");
    // Statuses other than matched or cancelled keep the poll going every 6 s.
    for (const char* waiting : {"WaitingForMatch", "Brewing"}) {
        backend.SetResult("GetMatchmakingTicket", Ticket(waiting));
        // The count is taken afresh for each status, so the check is on one more poll per interval
        // and not on a running total.
        const int before = Calls("GetMatchmakingTicket");
        // A quarter second is exact in binary: 22 frames make 5.5 s, just short of the interval,
        // and the two frames that follow reach 6.0 s.
        Advance(5.5f, 0.25f);
        EXPECT_EQ(Calls("GetMatchmakingTicket"), before) << waiting;
        Advance(0.5f, 0.25f);
        EXPECT_EQ(Calls("GetMatchmakingTicket"), before + 1) << waiting;
        // The poll has been sent but its answer is still to be handled. This frame lets the status
        // take effect before the state is checked.
        Step();
        EXPECT_EQ(Now(), State::GetMatchmakingTicket) << waiting;
    }
    backend.SetResult("GetMatchmakingTicket", Ticket("Matched", "match-9"));
    Advance(6.0f, 0.25f);
    Step();
    EXPECT_EQ(Now(), State::GetTheMatch);
    EXPECT_EQ(matchmaking->myMatchId, "match-9");
    const auto& get = backend.LastRequest<platform::GetMatchRequest>("GetMatch");
    EXPECT_EQ(get.matchId, "match-9");
    // Without the attributes the answer would carry no playerName to read.
    EXPECT_TRUE(get.returnMemberAttributes);
    EXPECT_EQ(status->text, "Match Found");
    EXPECT_TRUE(greenCheck->IsActiveSelf());
    // Once a match is found there is no search left to cancel.
    EXPECT_FALSE(cancel->interactable);
}

TEST_F(MatchmakingTest, ACancelledTicketStopsPolling) {
    matchmaking->StartMatchmaking();
    Step();
    backend.SetResult("GetMatchmakingTicket", Ticket("Canceled"));
    Advance(6.0f, 0.25f);
    Step();
    // Thirteen seconds hold two more poll intervals, so a loop still running would raise the count
    // from 1 to 3. The state stays where it was: a cancelled ticket ends the polling without
    // moving to CancelMatching.
    Advance(13.0f, 0.25f);
    EXPECT_EQ(Calls("GetMatchmakingTicket"), 1);
    EXPECT_EQ(Now(), State::GetMatchmakingTicket);
}

TEST_F(MatchmakingTest, CancellingTwiceSendsOneCancel) {
    matchmaking->StartMatchmaking();
    Step();
    matchmaking->CancelMatchmaking();
    // The first call has already moved the state to CancelMatching, so the second finds nothing to
    // cancel and sends no request.
    matchmaking->CancelMatchmaking();
    EXPECT_EQ(Calls("CancelMatchmakingTicket"), 1);
    EXPECT_EQ(backend.LastRequest<platform::CancelMatchmakingTicketRequest>("CancelMatchmakingTicket").ticketId,
              "ticket-1");
    EXPECT_EQ(Now(), State::CancelMatching);
    EXPECT_EQ(status->text, "Matchmaking canceled \nPlease try again");
    // The message stays up for a moment before the panel closes; two seconds are enough for that.
    Advance(2.0f, 0.25f);
    EXPECT_FALSE(progress->IsActiveSelf());
    // Together with the two seconds above this is 14 s, past two poll times. The cancel came
    // before the first poll, so the count has to stay at 0.
    Advance(12.0f, 0.25f);
    EXPECT_EQ(Calls("GetMatchmakingTicket"), 0);
    EXPECT_EQ(Now(), State::CancelMatching);
}

TEST_F(MatchmakingTest, AnswersThatComeAfterACancelDoNotBringTheSearchBack) {
    struct Case {
        const char* name;
        // Run with answers held; the cancel comes while the named answer is still out.
        bool cancelBeforeTheTicketId;
    };
    for (const Case& c :
         std::vector<Case>{{"a poll answered after the cancel", false}, {"a ticket id after the cancel", true}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture. Calls and log are cleared so that the counts below belong
        // to this pass. The second pass starts from the CancelMatching state the first one left,
        // so it also shows that a new search can follow a cancel.
        backend.ClearCalls();
        Log().Clear();
        // A matched ticket is the most tempting late answer: if it were obeyed, a GetMatch call
        // would follow.
        backend.SetResult("GetMatchmakingTicket", Ticket("Matched", "match-9"));
        // From here answers wait in the backend until ReleaseAll, which fixes their order against
        // the cancel.
        backend.SetHolding(true);
        matchmaking->StartMatchmaking();
        if (!c.cancelBeforeTheTicketId) {
            // Lets the ticket id through, so that the wait of 6 s ends in a poll. That poll's
            // answer is then held while the cancel goes out.
            backend.ReleaseAll();
            Step();
            Advance(6.0f, 0.25f);
            ASSERT_EQ(Calls("GetMatchmakingTicket"), 1);
        }
        matchmaking->CancelMatchmaking();
        // With the id known, the cancel is sent at once. With the id still out there is nothing to
        // name in the request, so it has to wait for the id.
        EXPECT_EQ(Calls("CancelMatchmakingTicket"), c.cancelBeforeTheTicketId ? 0 : 1) << "no cancel of an empty id";
        // The first release delivers the answer that was out. For the early cancel this is the
        // ticket id, and its arrival triggers the cancel request. The second release answers
        // whatever was sent in reaction.
        backend.ReleaseAll();
        Step(2);
        backend.ReleaseAll();
        Step(2);
        EXPECT_EQ(Calls("CancelMatchmakingTicket"), 1);
        EXPECT_EQ(backend.LastRequest<platform::CancelMatchmakingTicketRequest>("CancelMatchmakingTicket").ticketId,
                  "ticket-1");
        // Two more poll intervals, with any held answers released after them, so a search that had
        // come back to life would show in the counts below.
        Advance(12.0f, 0.25f);
        backend.ReleaseAll();
        Step();
        EXPECT_EQ(Calls("GetMatch"), 0);
        // The poll in the first case was sent before the cancel, hence 1. In the second case the
        // search was cancelled before it could poll at all.
        EXPECT_EQ(Calls("GetMatchmakingTicket"), c.cancelBeforeTheTicketId ? 0 : 1);
        EXPECT_EQ(Now(), State::CancelMatching);
        backend.SetHolding(false);
    }
}

TEST_F(MatchmakingTest, AStartDuringASearchDoesNothing) {
    matchmaking->StartMatchmaking();
    Step();
    // The first search is already polling. The second start logs a line and leaves ticket and
    // state alone.
    matchmaking->StartMatchmaking();
    EXPECT_EQ(Calls("CreateMatchmakingTicket"), 1);
    EXPECT_EQ(CountLog("already running"), 1);
    EXPECT_EQ(Now(), State::GetMatchmakingTicket);
}

TEST_F(MatchmakingTest, MemberNamesAreReadFromTheirJsonMember) {
    platform::GetMatchResult match;
    match.matchId = "match-9";
    nlohmann::ordered_json latencies = nlohmann::ordered_json::array({{{"region", "NorthEurope"}, {"latency", 100}}});
    // Commas, colons, quotes' contents and outer spaces must come through unchanged, which
    // splitting the text would not manage. The name is also found before or after the latencies.
    // Member d has no name and member e has a number, so both are skipped with a log line.
    match.members = {
        Member("a", {{"latencies", latencies}, {"playerName", "Ann, the Brave"}}),
        Member("b", {{"playerName", "x:y"}, {"latencies", latencies}}),
        Member("c", {{"playerName", "  spaced , out : "}}),
        Member("d", {{"latencies", latencies}}),
        Member("e", {{"playerName", 42}}),
    };
    // The order matters: the first port is taken for TCP and the second for UDP, as the checks
    // below show. Nothing needs to answer there, since the test ends at the attempt to connect.
    match.serverDetails =
        platform::ServerDetails{"127.0.0.1", {{"tcp", FreePort(), "TCP"}, {"udp", FreePort(), "UDP"}}, "NorthEurope"};
    backend.SetResult("GetMatch", match);
    backend.SetResult("GetMatchmakingTicket", Ticket("Matched", "match-9"));
    matchmaking->StartMatchmaking();
    Step();
    Advance(6.0f, 0.25f);
    // The first frame handles the matched ticket and asks for the match; the second handles the
    // match.
    Step(2);
    EXPECT_EQ(manager->playersInTheMatch, (std::vector<std::string>{"Ann, the Brave", "x:y", "  spaced , out : "}));
    EXPECT_EQ(CountLog("has no playerName; skipped"), 2);
    EXPECT_EQ(manager->tcp_port, match.serverDetails->ports[0].num);
    EXPECT_EQ(manager->udp_port, match.serverDetails->ports[1].num);
    EXPECT_EQ(CountLog("trying to connect to server"), 1);
}

TEST_F(MatchmakingTest, AMatchWithoutTwoServerPortsIsAFullServer) {
    platform::GetMatchResult match;
    match.matchId = "match-9";
    // One port instead of the two a connection needs. The match is dropped before any connect, the
    // player sees the server-full text and the match id is cleared.
    match.serverDetails = platform::ServerDetails{"127.0.0.1", {{"tcp", 4296, "TCP"}}, "NorthEurope"};
    backend.SetResult("GetMatch", match);
    backend.SetResult("GetMatchmakingTicket", Ticket("Matched", "match-9"));
    matchmaking->StartMatchmaking();
    Step();
    Advance(6.0f, 0.25f);
    Step(2);
    EXPECT_EQ(status->text, "Match Canceled due to server is full, please try again later");
    EXPECT_EQ(CountLog("trying to connect to server"), 0);
    EXPECT_TRUE(matchmaking->myMatchId.empty());
}

TEST_F(MatchmakingTest, ThePanelCountsTheWaitAndTimesOutAtTwoMinutes) {
    matchmaking->StartMatchmaking();
    Step();
    EXPECT_EQ(elapsed->text, "Time Elapsed: 1 secs");
    // Five seconds of frames move the text by five, from 1 to 6. After 113.5 s more it reads 119,
    // and one further second brings the time-out.
    Advance(5.0f, 0.25f);
    EXPECT_EQ(elapsed->text, "Time Elapsed: 6 secs");
    Advance(113.5f, 0.25f);
    EXPECT_EQ(elapsed->text, "Time Elapsed: 119 secs");
    EXPECT_EQ(Calls("CancelMatchmakingTicket"), 0);
    Advance(1.0f, 0.25f);
    // The search is cancelled first, so no poll outlives the time-out.
    EXPECT_EQ(Calls("CancelMatchmakingTicket"), 1);
    EXPECT_EQ(Now(), State::CancelMatching);
    EXPECT_EQ(status->text, "Matchmaking Time out");
    EXPECT_TRUE(cancel->interactable);
    // The polls made so far are kept as the baseline, since the two-minute wait has already
    // produced many. Twelve more seconds must add none.
    const int polls = Calls("GetMatchmakingTicket");
    Advance(12.0f, 0.25f);
    EXPECT_EQ(Calls("GetMatchmakingTicket"), polls);
}

TEST_F(MatchmakingTest, FindingAnExistingTicketRunsOneLoopThatEndsWhenItHandsATicketOn) {
    matchmaking->StartFindExistingOne();
    // The loop asks at once when it starts, so a second loop would show straight away as a second
    // list call.
    matchmaking->StartFindExistingOne();
    EXPECT_EQ(Calls("ListMatchmakingTicketsForPlayer"), 1);
    Advance(6.0f, 0.25f);
    EXPECT_EQ(Calls("ListMatchmakingTicketsForPlayer"), 2);
    // The next list call, 6 s on, finds this ticket. The loop then ends and the ordinary ticket
    // query takes over with ticket-5, so the list count stops at 3.
    backend.SetResult("ListMatchmakingTicketsForPlayer", platform::ListMatchmakingTicketsForPlayerResult{{"ticket-5"}});
    Advance(6.0f, 0.25f);
    Step();
    EXPECT_EQ(Calls("ListMatchmakingTicketsForPlayer"), 3);
    EXPECT_EQ(CountLog("available ticket ticket-5"), 1);
    EXPECT_EQ(backend.LastRequest<platform::GetMatchmakingTicketRequest>("GetMatchmakingTicket").ticketId, "ticket-5");
    Advance(12.0f, 0.25f);
    EXPECT_EQ(Calls("ListMatchmakingTicketsForPlayer"), 3);

    // A start ends a loop that is still looking.
    backend.SetResult("ListMatchmakingTicketsForPlayer", platform::ListMatchmakingTicketsForPlayerResult{});
    // Clears the search that ticket-5 started, so that looking can begin again. That new loop's
    // immediate request is the fourth list call.
    matchmaking->ResetBackendMatchMakingSystem();
    matchmaking->StartFindExistingOne();
    matchmaking->StartMatchmaking();
    // Two intervals in which the looking loop would have asked twice more, had the start not ended
    // it.
    Advance(12.0f, 0.25f);
    EXPECT_EQ(Calls("ListMatchmakingTicketsForPlayer"), 4);
}

TEST_F(MatchmakingTest, StartingWhileConnectedDisconnectsAndForgetsTheServer) {
    StandInGameServerOptions options;
    options.onePort = true;
    StandInGameServer server(options);
    manager->localServerPort = server.TcpPort();
    env->isRunningLocally = true;
    manager->ConnectToLocalServer();
    // The server hands out player id 7, so seeing it means that its answer has arrived and not
    // merely that the socket opened.
    ASSERT_TRUE(Settle([&] { return manager->PlayerId == 7; }));
    env->isRunningLocally = false;
    // Leftovers of an earlier match, each different from its reset value, so the checks below can
    // tell that the start cleared them.
    callbacks->SetIsHandShaked(true);
    manager->tcp_port = 1;
    manager->udp_port = 2;
    manager->playersInTheMatch = {"someone"};
    matchmaking->StartMatchmaking();
    EXPECT_FALSE(manager->Client().IsConnected());
    EXPECT_EQ(CountLog("Still connected to server, disconnect"), 1);
    EXPECT_EQ(manager->IpAdress, "");
    EXPECT_EQ(manager->tcp_port, 0);
    EXPECT_EQ(manager->udp_port, 0);
    EXPECT_TRUE(manager->playersInTheMatch.empty());
    EXPECT_FALSE(callbacks->IsHandShaked());
    // Disconnecting does not use up the start: the same call goes on to create a ticket.
    EXPECT_EQ(Calls("CreateMatchmakingTicket"), 1);
}

TEST_F(MatchmakingTest, RunningLocallyConnectsToTheLocalServerInstead) {
    env->isRunningLocally = true;
    // The test looks at which port is chosen, so no server has to listen on it.
    manager->localServerPort = FreePort();
    matchmaking->StartMatchmaking();
    EXPECT_EQ(CountLog("We are testing locally using FinalMainMenuFinalMainMenu"), 1);
    EXPECT_EQ(manager->Port, manager->localServerPort);
    EXPECT_EQ(Calls("CreateMatchmakingTicket"), 0);
}

TEST_F(MatchmakingTest, TwoPlayersAreMatchedOnTheEmbeddedBackendAndJoinTheMatchRoom) {
    StandInGameServer server;
    support::TempFolder store;
    // Called twice, so both backends get the same database file and queue. Sharing the file is how
    // a ticket from one player can meet the other's.
    const auto settings = [&] {
        platform::EmbeddedBackendSettings s;
        s.databasePath = (store.Path() / "backend.sqlite").string();
        s.matchmakingQueues = {{"Test_Queue", 2}};
        s.gameServerAddress = "127.0.0.1";
        s.gameServerTcpPort = server.TcpPort();
        s.gameServerUdpPort = server.UdpPort();
        return s;
    };
    // Declared after the server and the folder, so both backends are destroyed before the things
    // they use.
    platform::EmbeddedBackend wren(settings());
    platform::EmbeddedBackend rook(settings());
    std::optional<platform::LoginResult> wrenLogin, rookLogin;
    const auto onError = [](const platform::BackendError& e) { ADD_FAILURE() << e.ErrorReport(); };
    wren.LoginWithCustomId(
        {"", "wren", true, {}}, [&](const platform::LoginResult& r) { wrenLogin = r; }, onError);
    rook.LoginWithCustomId(
        {"", "rook", true, {}}, [&](const platform::LoginResult& r) { rookLogin = r; }, onError);
    ASSERT_TRUE(Settle([&] { return wrenLogin && rookLogin; }));
    // The ticket is created for the record's entity, so it must be the one that this backend
    // logged in and not the fixture's entity-1.
    account->MyEntity = BackendEntity(wrenLogin->entityKey.Id, wrenLogin->entityKey.Type);
    platform::BackendClient::Install(&wren);

    // The other player is already queued.
    nlohmann::ordered_json rookName;
    rookName["playerName"] = "Rook";
    bool rookQueued = false;
    rook.CreateMatchmakingTicket(
        {{rookLogin->entityKey, {rookName}}, 120, "Test_Queue"},
        [&](const platform::CreateMatchmakingTicketResult&) { rookQueued = true; }, onError);
    // Rook has to be in the queue before Wren starts, so that a partner is already waiting when
    // Wren's ticket is created.
    ASSERT_TRUE(Settle([&] { return rookQueued; }));

    matchmaking->StartMatchmaking();
    Step(2);
    Advance(6.0f, 0.25f);
    // A wait of 0 ms just looks at what has arrived. Settle does the waiting and keeps the frames
    // running meanwhile, which the client needs to get as far as joining.
    const auto join = [&] { return server.WaitForReceived(Tags::LobbyJoinRoomRequest, 0ms).has_value(); };
    ASSERT_TRUE(Settle(join));
    const RoomRequestData request =
        server.WaitForReceived(Tags::LobbyJoinRoomRequest, 0ms)->Deserialize<RoomRequestData>();
    EXPECT_FALSE(matchmaking->myMatchId.empty());
    // The match id doubles as the room name, which brings both players of a match into the same
    // room.
    EXPECT_EQ(request, RoomRequestData(matchmaking->myMatchId, 0, "11000"));
    EXPECT_EQ(GlobalClientManager::roomName, matchmaking->myMatchId);
    EXPECT_EQ(manager->PlayerId, 7);
    EXPECT_TRUE(callbacks->IsHandShaked());
    std::vector<std::string> names = manager->playersInTheMatch;
    // The order of the members is no part of the promise, so the names are sorted before
    // comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Rook", "Wren"}));
    EXPECT_EQ(Banner(), "Login in Success, Joining Game...");
    // The backend is a local of this test and is gone before TearDown runs, so the pointer has to
    // be taken out here.
    platform::BackendClient::Install(nullptr);
}
