/*
 * Checks matchmaking between several clients that share one store file, together with the lookup
 * of region servers and the allocation of game servers. Player() signs in a client, CreateTicket()
 * puts it in the queue, and Ticket() reads back the state that the tests compare. A match forms
 * once tickets from two different players wait in the same queue. Time comes from the fixture's
 * now, so expiry is tested by moving that number instead of waiting.
 */
#include "BackendTestSupport.hpp"

#include "engine/Debug.hpp"
#include "platform/backend/EmbeddedBackend.hpp"

#include <sstream>

using namespace platform;
using backend_test::Await;

namespace {

// The members clients and entities grow together in Player(), so index 0 in both is the first
// player signed in. They are declared after folder and now, and so are destroyed first, while the
// clock value and the database folder still exist.
class MatchmakingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MainThread::Clear();
        engine::Debug::SetEchoToStderr(false);
    }
    void TearDown() override { engine::MainThread::Clear(); }

    // The number beside the queue name is the match size: two players complete a match. The game
    // server address is left at its default, which the server checks below rely on.
    EmbeddedBackendSettings Settings() {
        EmbeddedBackendSettings s;
        s.databasePath = folder.File("backend.sqlite");
        s.matchmakingQueues = {{"Test_Queue", 2}};
        s.qosServers = {{"NorthEurope", "10.0.0.1"}, {"EastUs", "10.0.0.2"}};
        s.clock = [this] { return now; };
        return s;
    }

    // One client per player, all on the same store file.
    EmbeddedBackend& Player(const std::string& name) {
        // Held by pointer so that the reference returned to the test stays valid when the vector
        // grows for later players.
        clients.push_back(std::make_unique<EmbeddedBackend>(Settings()));
        auto login = Await<LoginResult>([&](auto ok, auto err) { clients.back()->LoginWithCustomId({"", name, true, {}}, ok, err); });
        entities.push_back(login.result->entityKey);
        return *clients.back();
    }

    // Returns an empty id if creation fails, after recording the failure, so a test goes on to
    // fail in its later lookups as well.
    std::string CreateTicket(EmbeddedBackend& client, const EntityKey& entity, const std::string& name, int giveUp = 120) {
        // Ordered JSON keeps keys in the order they are inserted. NameFromAttributes picks the
        // name out by its place in the text, so latencies must be written before playerName.
        nlohmann::ordered_json attributes;
        attributes["latencies"] = nlohmann::ordered_json::array(
            {{{"region", "NorthEurope"}, {"latency", 100}}, {{"region", "EastUs"}, {"latency", 300}}});
        attributes["playerName"] = name;
        auto created = Await<CreateMatchmakingTicketResult>([&](auto ok, auto err) {
            client.CreateMatchmakingTicket({{entity, {attributes}}, giveUp, "Test_Queue"}, ok, err);
        });
        EXPECT_TRUE(created.result) << (created.error ? created.error->ErrorReport() : "");
        return created.result ? created.result->ticketId : "";
    }

    // Only for tickets the client owns; a lookup by another player is an error, which this helper
    // would record as a failure.
    GetMatchmakingTicketResult Ticket(EmbeddedBackend& client, const std::string& id) {
        auto answer = Await<GetMatchmakingTicketResult>([&](auto ok, auto err) { client.GetMatchmakingTicket({id, "Test_Queue"}, ok, err); });
        EXPECT_TRUE(answer.result) << (answer.error ? answer.error->ErrorReport() : "");
        return answer.result.value_or(GetMatchmakingTicketResult{});
    }

    backend_test::TempFolder folder;
    // Read by the clock callback on each call, so a change here reaches clients that already
    // exist.
    double now = 5000.0;
    std::vector<std::unique_ptr<EmbeddedBackend>> clients;
    std::vector<EntityKey> entities;
};

// How the matchmaking screen reads a member's name back out of its attribute text.
std::string NameFromAttributes(const std::string& text) {
    // Splits at commas. With two regions, pieces 0 to 3 hold the latency list and piece 4 is
    // "playerName":"Ann"} for Ann. Cutting after the colon, blanking quotes and the brace, and
    // trimming the spaces leaves Ann. A different number of regions would move the name to another
    // piece, and a comma inside a name would cut it short.
    std::vector<std::string> pieces;
    std::stringstream stream(text);
    for (std::string piece; std::getline(stream, piece, ',');) pieces.push_back(piece);
    std::string second = pieces.at(4).substr(pieces.at(4).find(':') + 1);
    for (char& c : second) if (c == '"' || c == '}') c = ' ';
    return second.substr(second.find_first_not_of(' '), second.find_last_not_of(' ') - second.find_first_not_of(' ') + 1);
}

TEST_F(MatchmakingTest, TwoTicketsInTheQueueMakeAMatchWithServerDetails) {
    EmbeddedBackend& ann = Player("ann");
    EmbeddedBackend& bob = Player("bob");
    std::string annTicket = CreateTicket(ann, entities[0], "Ann");
    // One ticket is not enough for a queue of two, so it waits.
    EXPECT_EQ(Ticket(ann, annTicket).status, "WaitingForMatch");
    auto listed = Await<ListMatchmakingTicketsForPlayerResult>([&](auto ok, auto err) { ann.ListMatchmakingTicketsForPlayer({"Test_Queue"}, ok, err); });
    EXPECT_EQ(listed.result->ticketIds, std::vector<std::string>{annTicket});

    // Bob's ticket completes the pair. Neither client does anything further, yet both tickets read
    // as matched with the same match id, because both clients work on the same store.
    std::string bobTicket = CreateTicket(bob, entities[1], "Bob");
    GetMatchmakingTicketResult annStatus = Ticket(ann, annTicket);
    GetMatchmakingTicketResult bobStatus = Ticket(bob, bobTicket);
    EXPECT_EQ(annStatus.status, "Matched");
    EXPECT_EQ(bobStatus.status, "Matched");
    ASSERT_FALSE(annStatus.matchId.empty());
    EXPECT_EQ(annStatus.matchId, bobStatus.matchId);
    // A ticket lists only its own player; the full group comes from GetMatch below.
    ASSERT_EQ(annStatus.members.size(), 1u);
    EXPECT_EQ(annStatus.members[0].entity.Id, entities[0].Id);

    auto match = Await<GetMatchResult>([&](auto ok, auto err) { bob.GetMatch({annStatus.matchId, "Test_Queue", true}, ok, err); });
    ASSERT_TRUE(match.result);
    ASSERT_EQ(match.result->members.size(), 2u);
    std::vector<std::string> names;
    // The text is parsed just as a client would do it, so a change in key order between storing
    // and returning the attributes would break this line.
    for (const auto& member : match.result->members) names.push_back(NameFromAttributes(member.attributes->dataObject.dump()));
    // Ann queued first and is listed first.
    EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bob"}));
    ASSERT_TRUE(match.result->serverDetails);
    EXPECT_EQ(match.result->serverDetails->IPV4Address, "127.0.0.1");
    ASSERT_EQ(match.result->serverDetails->ports.size(), 2u);
    // One port number is offered twice, once for TCP and once for UDP, and clients find them in
    // that order.
    EXPECT_EQ(match.result->serverDetails->ports[0].num, 4296);
    EXPECT_EQ(match.result->serverDetails->ports[0].protocol, "TCP");
    EXPECT_EQ(match.result->serverDetails->ports[1].protocol, "UDP");

    // With the flag off, members are still returned but their attributes are left empty.
    auto withoutAttributes = Await<GetMatchResult>([&](auto ok, auto err) { bob.GetMatch({annStatus.matchId, "Test_Queue", false}, ok, err); });
    EXPECT_FALSE(withoutAttributes.result->members[0].attributes);

    // Someone outside the match learns nothing about it.
    EmbeddedBackend& eve = Player("eve");
    auto snoop = Await<GetMatchResult>([&](auto ok, auto err) { eve.GetMatch({annStatus.matchId, "Test_Queue", true}, ok, err); });
    ASSERT_TRUE(snoop.error);
    // The answer is "not found" instead of a refusal, so it does not reveal that such a match
    // exists. The same holds for the ticket below.
    EXPECT_EQ(snoop.error->code, BackendErrorCode::MatchNotFound);
    auto otherTicket = Await<GetMatchmakingTicketResult>([&](auto ok, auto err) { eve.GetMatchmakingTicket({annTicket, "Test_Queue"}, ok, err); });
    EXPECT_EQ(otherTicket.error->code, BackendErrorCode::TicketNotFound);
}

// Two waiting tickets would satisfy the queue's size of two, so counting tickets alone is not
// enough: they must belong to different players.
TEST_F(MatchmakingTest, APlayerIsNeverMatchedWithThemselves) {
    EmbeddedBackend& ann = Player("ann");
    std::string first = CreateTicket(ann, entities[0], "Ann");
    std::string second = CreateTicket(ann, entities[0], "Ann");
    EXPECT_EQ(Ticket(ann, first).status, "WaitingForMatch");
    EXPECT_EQ(Ticket(ann, second).status, "WaitingForMatch");
}

TEST_F(MatchmakingTest, TicketsEndByCancelOrByTheirGiveUpTime) {
    EmbeddedBackend& ann = Player("ann");
    EmbeddedBackend& bob = Player("bob");
    std::string cancelled = CreateTicket(ann, entities[0], "Ann");
    auto cancel = Await<CancelMatchmakingTicketResult>([&](auto ok, auto err) { ann.CancelMatchmakingTicket({"Test_Queue", cancelled}, ok, err); });
    ASSERT_TRUE(cancel.result);
    auto status = Ticket(ann, cancelled);
    EXPECT_EQ(status.status, "Canceled");
    // The reason separates a cancel by the player from a timeout.
    EXPECT_EQ(status.cancellationReason, "Requested");

    std::string expiring = CreateTicket(ann, entities[0], "Ann", 120);
    // Moves the clock from 5000 to 5120, exactly the ticket's 120 seconds. Reaching the limit
    // already counts as expired; it need not be passed.
    now += 120;
    EXPECT_EQ(Ticket(ann, expiring).cancellationReason, "Timeout");
    // A late ticket finds nobody: cancelled and expired tickets are out of the queue.
    std::string late = CreateTicket(bob, entities[1], "Bob");
    EXPECT_EQ(Ticket(bob, late).status, "WaitingForMatch");
    // Ended tickets can still be read by id, as shown above, but they are no longer listed.
    auto listed = Await<ListMatchmakingTicketsForPlayerResult>([&](auto ok, auto err) { ann.ListMatchmakingTicketsForPlayer({"Test_Queue"}, ok, err); });
    EXPECT_TRUE(listed.result->ticketIds.empty());
}

TEST_F(MatchmakingTest, RefusedTicketRequests) {
    EmbeddedBackend& ann = Player("ann");
    struct Case { CreateMatchmakingTicketRequest request; BackendErrorCode code; };
    // Each row has one fault and is otherwise valid: an unknown queue, an entity other than the
    // signed-in player, and a give-up time of zero.
    const Case cases[] = {
        {{{entities[0], {}}, 120, "Unknown_Queue"}, BackendErrorCode::QueueNotFound},
        {{{{"SOMEONEELSE", "title_player_account"}, {}}, 120, "Test_Queue"}, BackendErrorCode::EntityMismatch},
        {{{entities[0], {}}, 0, "Test_Queue"}, BackendErrorCode::InvalidParams},
    };
    for (const Case& c : cases) {
        auto answer = Await<CreateMatchmakingTicketResult>([&](auto ok, auto err) { ann.CreateMatchmakingTicket(c.request, ok, err); });
        ASSERT_TRUE(answer.error);
        EXPECT_EQ(answer.error->code, c.code);
    }
}

TEST_F(MatchmakingTest, QosServersAndHostedServerAllocation) {
    EmbeddedBackend& ann = Player("ann");
    auto qos = Await<ListQosServersForTitleResult>([&](auto ok, auto err) { ann.ListQosServersForTitle({true}, ok, err); });
    ASSERT_EQ(qos.result->qosServers.size(), 2u);
    // The configured order is kept; sorting by name would have put EastUs first.
    EXPECT_EQ(qos.result->qosServers[1].region, "EastUs");

    auto server = Await<RequestMultiplayerServerResponse>([&](auto ok, auto err) {
        ann.RequestMultiplayerServer({"0b1e4a5c-0000-4000-8000-000000000001", "0b1e4a5c-0000-4000-8000-000000000002", {"NorthEurope"}}, ok, err);
    });
    ASSERT_TRUE(server.result);
    EXPECT_EQ(server.result->state, "Active");
    EXPECT_EQ(server.result->IPV4Address, "127.0.0.1");
    ASSERT_GE(server.result->ports.size(), 2u);
    EXPECT_EQ(server.result->ports[0].num, 4296);
    EXPECT_EQ(server.result->ports[1].num, 4296);

    // Empty build and session ids are refused before any server is handed out.
    auto missingIds = Await<RequestMultiplayerServerResponse>([&](auto ok, auto err) { ann.RequestMultiplayerServer({"", "", {}}, ok, err); });
    EXPECT_EQ(missingIds.error->code, BackendErrorCode::InvalidParams);

    // Changes a local copy, so ann's client keeps its server address.
    auto settings = Settings();
    settings.gameServerAddress.clear();
    EmbeddedBackend noServer(settings);
    // Signs in with create set to false, which works because ann already exists in the shared
    // store.
    Await<LoginResult>([&](auto ok, auto err) { noServer.LoginWithCustomId({"", "ann", false, {}}, ok, err); });
    // The ids are short but not empty, so the request passes the parameter check and fails only
    // for lack of a server address.
    auto none = Await<RequestMultiplayerServerResponse>([&](auto ok, auto err) { noServer.RequestMultiplayerServer({"s", "b", {}}, ok, err); });
    EXPECT_EQ(none.error->code, BackendErrorCode::NoServerAvailable);
}

} // namespace
