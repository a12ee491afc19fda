/*
 * Runs one-on-one matchmaking as a chain of backend requests in which each answer starts the next
 * step. StartMatchmaking enters the chain, ChangeMatchmakingState launches the ticket request, the
 * poll or the match request, and OnMatch passes player names, address and ports to
 * GlobalClientManager and connects. searchSerial ties answers to the search that asked.
 * StartFindExistingOne is a second way in: it adopts a ticket the backend already holds and joins
 * the chain at GetTicket. Awake has to come first, since it sets the queue name the requests
 * carry.
 */
#include "net/Simple1V1BackendMatchmaking.hpp"

#include <string>
#include <utility>

#include "account/ClientUserDataManager.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/NetworkCallbacks.hpp"
#include "net/Simple1V1BackendMatchmakingUI.hpp"
#include "platform/backend/BackendClient.hpp"

namespace Tallowick::Wrenfall {

namespace {
// The player record's running-environment setting; without a record the game runs locally.
bool RunsLocally() {
    const ClientUserDataManager* record = ClientUserDataManager::Instance();
    return !record || record->IsRunningLocally();
}

const auto registration =
    engine::Register<Simple1V1BackendMatchmaking>("Simple1V1BackendMatchmaking")
        .Field("simple1V1BackendMatchmakingUI", &Simple1V1BackendMatchmaking::simple1V1BackendMatchmakingUI)
        .Field("giveUpSecsForMatching", &Simple1V1BackendMatchmaking::giveUpSecsForMatching);

engine::Ref<Simple1V1BackendMatchmaking> instance;

platform::IBackendClient* Backend() {
    platform::IBackendClient* backend = platform::BackendClient::Current();
    if (!backend) engine::Debug::LogError("No backend client for matchmaking");
    return backend;
}

void LogLateAnswer() { engine::Debug::Log("a matchmaking answer came after its search ended; ignored"); }

// The player's latencies are fixed values; the backend only needs them present.
nlohmann::ordered_json TicketAttributes(const std::string& playerName) {
    nlohmann::ordered_json attributes;
    // In nlohmann's JSON a brace list made only of pairs that start with a string becomes an
    // object, so the first entry is {"region":"NorthEurope","latency":100}.
    attributes["latencies"] = nlohmann::ordered_json::array(
        {{{"region", "NorthEurope"}, {"latency", 100}}, {{"region", "EastUs"}, {"latency", 300}}});
    // OnMatch looks the name up under this same key, so the two have to change together.
    attributes["playerName"] = playerName;
    return attributes;
}
} // namespace

Simple1V1BackendMatchmaking* Simple1V1BackendMatchmaking::Instance() { return instance.Get(); }

const char* Simple1V1BackendMatchmaking::StateName(MatchmakingState state) {
    switch (state) {
        case MatchmakingState::IdleState:
            return "IdleState";
        case MatchmakingState::CreateMatchmakingTicket:
            return "CreateMatchmakingTicket";
        case MatchmakingState::GetMatchmakingTicket:
            return "GetMatchmakingTicket";
        case MatchmakingState::GetTheMatch:
            return "GetTheMatch";
        case MatchmakingState::CancelMatching:
            return "CancelMatching";
    }
    return "Unknown";
}

// Static, so that answer callbacks holding no instance can log through it. A failed message still
// goes out through Log, not LogError.
void Simple1V1BackendMatchmaking::MatchmakingDebug(const std::string& message, bool failed) {
    engine::Debug::Log(std::string("<b>Matchmaking Debug : </b>") +
                       (failed ? "<Color=red><b>Failed: </b></Color>" : "") + message);
}

// The newest instance to awake takes over the shared reference. The server listing is only logged;
// no step of a search waits for it.
void Simple1V1BackendMatchmaking::Awake() {
    instance = this;
    CurrmatchmakingStateValue = MatchmakingState::IdleState;
    RegisterOperation("StartMatchmaking", [this] { StartMatchmaking(); });
    RegisterOperation("CancelMatchmaking", [this] { CancelMatchmaking(); });
    RegisterOperation("StartFindExistingOne", [this] { StartFindExistingOne(); });
    RegisterOperation("OnLogoutButtonPressed", [this] { OnLogoutButtonPressed(); });
    if (platform::IBackendClient* backend = Backend()) {
        platform::ListQosServersForTitleRequest request;
        request.includeAllRegions = true;
        backend->ListQosServersForTitle(
            request,
            [](const platform::ListQosServersForTitleResult& result) {
                engine::Debug::Log("QosServers count is " + std::to_string(result.qosServers.size()));
                for (const platform::QosServer& server : result.qosServers)
                    engine::Debug::Log("QosServers region is " + server.region + " Server URl is " + server.serverUrl);
            },
            [](const platform::BackendError& error) { engine::Debug::Log("On Get QOS error " + error.errorMessage); });
    }
    MyQueueName = "Test_Queue";
}

// The comparison keeps a newer instance registered when an older one is destroyed later.
void Simple1V1BackendMatchmaking::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

// The registered reference wins, then the panel's own shared instance. Both can be null, so
// callers test the result.
Simple1V1BackendMatchmakingUI* Simple1V1BackendMatchmaking::Panel() const {
    if (Simple1V1BackendMatchmakingUI* panel = simple1V1BackendMatchmakingUI.Get()) return panel;
    return Simple1V1BackendMatchmakingUI::Instance();
}

void Simple1V1BackendMatchmaking::SetStatus(const std::string& text, float closeAfter, bool greenCheck,
                                            bool cancelInteractable, bool stopCounter) {
    if (Simple1V1BackendMatchmakingUI* panel = Panel())
        panel->SetMatchStatusText(text, closeAfter, greenCheck, cancelInteractable, stopCounter);
}

// The serial is captured when the request is built. If a request goes out under serial 3 and a
// cancel raises it to 4, the answer compares 3 with 4 and the handler is not called. The return
// type is deduced, so this definition and ErrorForThisSearch have to stay above the methods that
// use them.
template <class Result, class Handler>
auto Simple1V1BackendMatchmaking::ForThisSearch(Handler handler) {
    return [self = engine::Ref<Simple1V1BackendMatchmaking>(this), serial = searchSerial,
            handler = std::move(handler)](const Result& result) {
        Simple1V1BackendMatchmaking* matchmaking = self.Get();
        if (!matchmaking) return;
        if (matchmaking->searchSerial != serial) {
            LogLateAnswer();
            return;
        }
        handler(*matchmaking, result);
    };
}

auto Simple1V1BackendMatchmaking::ErrorForThisSearch() {
    return ForThisSearch<platform::BackendError>(
        [](Simple1V1BackendMatchmaking& m, const platform::BackendError& error) { m.OnRequestError(error); });
}

// ---------------------------------------------------------------- start and states

void Simple1V1BackendMatchmaking::StartMatchmaking() {
    // This test precedes the reset, which would otherwise end the running search.
    if (searching) {
        engine::Debug::Log("a matchmaking search is already running; the start is ignored");
        return;
    }
    ResetBackendMatchMakingSystem();
    // The reset leaves the ticket id alone. With an old id kept here, a cancel pressed before the
    // new id arrives would go to the old ticket, since CancelTicket takes an empty id to mean not
    // known yet.
    myTickId.clear();
    if (RunsLocally()) {
        engine::Debug::Log("We are testing locally using FinalMainMenuFinalMainMenu");
        if (GlobalClientManager* manager = GlobalClientManager::Instance()) manager->ConnectToLocalServer();
        return;
    }
    engine::Debug::Log("we are testing using Backend Matchmaking ,on find matchmaking button pressed");
    Simple1V1BackendMatchmakingUI* panel = Panel();
    if (panel && !panel->gameObject->IsActiveSelf()) {
        engine::Debug::LogWarning("the matchmaking panel is not active; activating it");
        // The panel hides its own object in Start and runs its elapsed-time counter only while
        // active in the hierarchy, so it is activated before the progress panel is shown below.
        panel->gameObject->SetActive(true);
        if (transform->ChildCount() > 0) transform->GetChild(0)->gameObject->SetActive(true);
    }
    if (panel) panel->SetFindMatchProgressPanelVisibilities(true);
    // Set after the reset, because EndSearch clears it.
    searching = true;
    ChangeMatchmakingState(MatchmakingState::CreateMatchmakingTicket);
}

// Runs the action of the state being entered and stores the value last. While the action runs,
// CurrmatchmakingStateValue is therefore still the former state, which is how a repeated cancel is
// recognised.
void Simple1V1BackendMatchmaking::ChangeMatchmakingState(MatchmakingState state) {
    switch (state) {
        case MatchmakingState::CreateMatchmakingTicket:
            CreateTicket();
            SetStatus("Start Matchmaking...", 0.0f, false, true, false);
            break;
        case MatchmakingState::GetMatchmakingTicket:
            MatchmakingDebug("Matchmaking...");
            // Replacing the routine keeps at most one poll pending. StatusPoll waits and asks
            // once; OnTicketStatus enters this state again for the next poll, so polls do not pile
            // up behind a slow answer.
            StopCoroutine(statusPollRoutine);
            statusPollRoutine = StartCoroutine(StatusPoll());
            SetStatus("Matchmaking \n finding players...", 0.0f, false, true, false);
            break;
        case MatchmakingState::GetTheMatch:
            StopCoroutine(statusPollRoutine);
            GetTheMatch();
            // The last argument stops the panel's elapsed-time counter, which would otherwise
            // cancel the match already found once its limit is reached.
            SetStatus("Match Found", 0.0f, true, false, true);
            break;
        case MatchmakingState::CancelMatching:
            // A second cancel finds the state already cancelled and sends nothing.
            if (CurrmatchmakingStateValue == MatchmakingState::CancelMatching) return;
            StopCoroutine(statusPollRoutine);
            // Resets at once when no ticket id is known, otherwise sends a cancel and resets on
            // its answer. The state stays CancelMatching afterwards until another state is
            // entered.
            CancelTicket();
            SetStatus("Matchmaking canceled \nPlease try again", 2.0f, false, false, true);
            break;
        case MatchmakingState::IdleState:
            break;
    }
    CurrmatchmakingStateValue = state;
}

// Raising the serial makes answers to earlier requests count as late. The ticket id, match id and
// state value are left as they are, so a caller that needs them cleared does it itself.
void Simple1V1BackendMatchmaking::EndSearch() {
    ++searchSerial;
    searching = false;
    ticketRequested = false;
    StopCoroutine(statusPollRoutine);
    StopCoroutine(findExistingRoutine);
}

// ---------------------------------------------------------------- ticket

void Simple1V1BackendMatchmaking::CreateTicket() {
    platform::IBackendClient* backend = Backend();
    if (!backend) return;
    const ClientUserDataManager* record = ClientUserDataManager::Instance();
    platform::CreateMatchmakingTicketRequest request;
    // Without a player record the creator entity keeps its default and the name is sent empty.
    if (record) request.creator.entity = {record->MyEntity.Id, record->MyEntity.Type};
    request.creator.attributes.dataObject = TicketAttributes(record ? record->ClientUserName : std::string());
    request.giveUpAfterSeconds = giveUpSecsForMatching;
    request.queueName = MyQueueName;
    // Set before the request goes out, so a cancel can tell a ticket on its way from no ticket at
    // all.
    ticketRequested = true;
    backend->CreateMatchmakingTicket(
        request,
        [self = engine::Ref<Simple1V1BackendMatchmaking>(this),
         serial = searchSerial](const platform::CreateMatchmakingTicketResult& created) {
            // ForThisSearch is not used here, because a late answer still needs work: the ticket
            // exists on the backend. With serial 7 at sending and 8 after a cancel, the branch
            // below hands the new id to CancelLateTicket.
            Simple1V1BackendMatchmaking* m = self.Get();
            if (!m) return;
            if (m->searchSerial != serial) {
                // Cancelled before its id was known: the ticket would stay queued.
                m->CancelLateTicket(created.ticketId);
                return;
            }
            m->ticketRequested = false;
            engine::Debug::Log(created.ticketId);
            // Stored before the state change, as GetTicket cancels the search when it finds no id.
            m->myTickId = created.ticketId;
            MatchmakingDebug("Matchmaking Ticket is Created");
            m->ChangeMatchmakingState(MatchmakingState::GetMatchmakingTicket);
        },
        ErrorForThisSearch());
}

// Works from the id passed in, not from myTickId, which may already belong to a newer search. For
// the same reason the answers touch no member.
void Simple1V1BackendMatchmaking::CancelLateTicket(const std::string& ticketId) {
    engine::Debug::Log("ticket " + ticketId + " was created after its search was cancelled; cancelling it");
    platform::IBackendClient* backend = Backend();
    if (!backend || ticketId.empty()) return;
    backend->CancelMatchmakingTicket(
        {MyQueueName, ticketId}, [](const platform::CancelMatchmakingTicketResult&) {},
        [](const platform::BackendError& error) {
            engine::Debug::LogWarning("cancelling a late ticket failed: " + error.ErrorReport());
        });
}

engine::Routine Simple1V1BackendMatchmaking::StatusPoll() {
    co_await engine::WaitForSeconds(StatusPollSeconds);
    GetTicket();
}

void Simple1V1BackendMatchmaking::GetTicket() {
    if (myTickId.empty()) {
        MatchmakingDebug("myTicketid was empity. so, have canceld the matchmaking");
        ChangeMatchmakingState(MatchmakingState::CancelMatching);
        return;
    }
    platform::IBackendClient* backend = Backend();
    if (!backend) return;
    engine::Debug::Log("get mt matchmaking ticket");
    // The request is filled by position: ticket id, then queue name. CancelMatchmakingTicket takes
    // them the other way round, and two swapped strings would still compile.
    backend->GetMatchmakingTicket(
        {myTickId, MyQueueName},
        ForThisSearch<platform::GetMatchmakingTicketResult>(
            [](Simple1V1BackendMatchmaking& m, const platform::GetMatchmakingTicketResult& ticket) {
                m.OnTicketStatus(ticket);
            }),
        ErrorForThisSearch());
}

// Decides by the backend's status text, compared exactly and with case. Text other than the two
// values tested below arms another poll.
void Simple1V1BackendMatchmaking::OnTicketStatus(const platform::GetMatchmakingTicketResult& ticket) {
    const std::string& status = ticket.status;
    if (!ticket.members.empty()) {
        engine::Debug::Log("3. Members count is " + std::to_string(ticket.members.size()));
        for (const auto& member : ticket.members) engine::Debug::Log("matched player " + member.entity.Id);
    }
    MatchmakingDebug("Current Matchmaking Status : " + status);
    if (status == "Matched") {
        // Switched off before the match request is sent, so a press cannot cancel a match already
        // made.
        if (Simple1V1BackendMatchmakingUI* panel = Panel()) panel->SetCancelMatchMakingButtonToFalse();
        MatchmakingDebug("Matched Success");
        myMatchId = ticket.matchId;
        engine::Debug::Log("2. Match id " + myMatchId);
        for (const auto& member : ticket.members) engine::Debug::Log("player with id " + member.entity.Id + " matched");
        ChangeMatchmakingState(MatchmakingState::GetTheMatch);
        return;
    }
    if (status == "Canceled") return;
    ChangeMatchmakingState(MatchmakingState::GetMatchmakingTicket);
}

// ---------------------------------------------------------------- match

void Simple1V1BackendMatchmaking::GetTheMatch() {
    platform::IBackendClient* backend = Backend();
    if (!backend) return;
    engine::Debug::Log("trying to get match! with Match id " + myMatchId);
    backend->GetMatch(
        {myMatchId, MyQueueName, true},
        ForThisSearch<platform::GetMatchResult>(
            [](Simple1V1BackendMatchmaking& m, const platform::GetMatchResult& match) { m.OnMatch(match); }),
        ErrorForThisSearch());
}

// Collects the names first and looks for a server second. If no usable server comes with the
// match, the reset at the end removes the names again.
void Simple1V1BackendMatchmaking::OnMatch(const platform::GetMatchResult& match) {
    GlobalClientManager* manager = GlobalClientManager::Instance();
    for (const auto& member : match.members) {
        engine::Debug::Log(member.entity.Id);
        const nlohmann::ordered_json data =
            member.attributes ? member.attributes->dataObject : nlohmann::ordered_json();
        engine::Debug::Log("dataObject " + data.dump());
        // The name is read as JSON: any spacing, member order, comma or colon in it survives.
        const auto name = data.is_object() ? data.find("playerName") : data.end();
        // A member without attributes has a null value here, which is not an object.
        // {"playerName":"Ana"} stores Ana, while {"playerName":5} is skipped because the value is
        // no string.
        if (!data.is_object() || name == data.end() || !name->is_string()) {
            engine::Debug::LogWarning("matched player " + member.entity.Id + " has no playerName; skipped");
            continue;
        }
        engine::Debug::Log("Name is " + name->get<std::string>());
        if (manager) manager->playersInTheMatch.push_back(name->get<std::string>());
    }
    MatchmakingDebug("Get The Match Success");
    // A server needs a TCP and a UDP port; fewer is no server to go to.
    if (match.serverDetails && match.serverDetails->ports.size() >= 2 && manager) {
        const platform::ServerDetails& server = *match.serverDetails;
        manager->IpAdress = server.IPV4Address;
        // Position decides the use: ports listed as 7000 and 7001 give tcp_port 7000 and udp_port
        // 7001.
        manager->tcp_port = server.ports[0].num;
        manager->udp_port = server.ports[1].num;
        // The search is over: late answers and a second press now start afresh.
        EndSearch();
        // The full reset is not run on this path, as it would clear the address, ports and names
        // just stored for the connection.
        manager->ConnectToHostedServer();
        return;
    }
    SetStatus("Match Canceled due to server is full, please try again later", 2.0f, false, false, true);
    ResetBackendMatchMakingSystem();
}

// ---------------------------------------------------------------- cancel, errors and reset

void Simple1V1BackendMatchmaking::CancelTicket() {
    // Read before EndSearch, which clears ticketRequested.
    const bool idPending = ticketRequested && myTickId.empty();
    const std::string ticketId = myTickId;
    // Comes before the cancel request, so that the request's wrapper captures the new serial. If
    // the serial goes from 4 to 5 here and a new start raises it to 6, the cancel's answer is late
    // and its reset cannot end the new search.
    EndSearch();
    if (ticketId.empty()) {
        // Without an id there is nothing to cancel yet; a ticket still coming is cancelled when it arrives.
        if (idPending) engine::Debug::Log("the ticket id is not known yet; the ticket is cancelled when it comes");
        ResetBackendMatchMakingSystem();
        return;
    }
    platform::IBackendClient* backend = Backend();
    if (!backend) return;
    backend->CancelMatchmakingTicket(
        {MyQueueName, ticketId},
        ForThisSearch<platform::CancelMatchmakingTicketResult>(
            [](Simple1V1BackendMatchmaking& m, const platform::CancelMatchmakingTicketResult&) {
                m.ResetBackendMatchMakingSystem();
            }),
        [](const platform::BackendError& error) {
            // A failed cancel is only logged, as the search has already ended; the next
            // StartMatchmaking does the reset.
            MatchmakingDebug("Backend Failed: CancelMatching: " + error.ErrorReport(), true);
        });
}

// Shared by the create, poll and match requests: a failure ends the search through the cancel
// path, which also withdraws a ticket whose id is known. The state name is read first because that
// path overwrites it.
void Simple1V1BackendMatchmaking::OnRequestError(const platform::BackendError& error) {
    const std::string state = StateName(CurrmatchmakingStateValue);
    MatchmakingDebug("We got an error while " + state);
    MatchmakingDebug("Backend Failed: " + state + ": " + error.ErrorReport(), true);
    ChangeMatchmakingState(MatchmakingState::CancelMatching);
}

// EndSearch and the match id come before the manager test, so the search ends even without a
// manager. The ticket id, state value and panel are not touched.
void Simple1V1BackendMatchmaking::ResetBackendMatchMakingSystem() {
    EndSearch();
    myMatchId.clear();
    GlobalClientManager* manager = GlobalClientManager::Instance();
    if (!manager) {
        engine::Debug::Log("why GlobalClientManager.Instance will be null");
        return;
    }
    if (NetworkCallbacks* callbacks = manager->networkCallbacks()) {
        engine::Debug::Log("reset Hand Shake");
        callbacks->SetIsHandShaked(false);
    } else {
        engine::Debug::LogError("GlobalClientManager.Instance.NetworkCallbacks being null");
    }
    if (manager->Client().IsConnected()) {
        engine::Debug::Log("Still connected to server, disconnect");
        manager->Disconnect();
    }
    manager->playersInTheMatch = {};
    manager->IpAdress = "";
    manager->tcp_port = 0;
    manager->udp_port = 0;
}

// ---------------------------------------------------------------- existing tickets and log-out

void Simple1V1BackendMatchmaking::StartFindExistingOne() {
    // One loop at a time: a second press while one runs adds none.
    if (IsRunning(findExistingRoutine)) {
        engine::Debug::Log("already finding existing tickets");
        return;
    }
    findExistingRoutine = StartCoroutine(FindExistingTickets());
}

// Asks at once and then every 6 s until EndSearch stops the routine. A missing client or a failed
// request only costs one round.
engine::Routine Simple1V1BackendMatchmaking::FindExistingTickets() {
    for (;;) {
        if (platform::IBackendClient* backend = Backend()) {
            engine::Debug::Log("find existing tickids");
            backend->ListMatchmakingTicketsForPlayer(
                {MyQueueName},
                [self = engine::Ref<Simple1V1BackendMatchmaking>(this)](
                    const platform::ListMatchmakingTicketsForPlayerResult& listed) {
                    Simple1V1BackendMatchmaking* m = self.Get();
                    if (!m) return;
                    // The running loop, not the serial, decides whether an answer still counts. If
                    // two answers are on their way and the first brings a ticket, its EndSearch
                    // stops the loop and the second is dropped.
                    if (!m->IsRunning(m->findExistingRoutine)) {
                        LogLateAnswer();
                        return;
                    }
                    if (listed.ticketIds.empty()) return;
                    engine::Debug::Log("available ticket " + listed.ticketIds.front());
                    // Handed on: the loop ends, and the ticket's search is a new one.
                    m->EndSearch();
                    // EndSearch has just cleared this flag and raised the serial, so the GetTicket
                    // request below carries the new one. Only the first listed ticket is taken up,
                    // and its status is asked for without the 6 s wait.
                    m->searching = true;
                    m->myTickId = listed.ticketIds.front();
                    m->GetTicket();
                },
                [](const platform::BackendError& error) {
                    engine::Debug::LogWarning("finding existing tickets failed: " + error.ErrorReport());
                });
        }
        co_await engine::WaitForSeconds(FindExistingSeconds);
    }
}

void Simple1V1BackendMatchmaking::OnLogoutButtonPressed() {
    if (ClientUserDataManager* record = ClientUserDataManager::Instance())
        record->LogOut();
    else
        engine::Debug::LogError("ClientUserDataManager.Instance being null!");
}

} // namespace Tallowick::Wrenfall
