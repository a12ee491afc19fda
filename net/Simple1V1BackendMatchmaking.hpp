#pragma once
// Backend matchmaking for one-on-one matches: a ticket in the queue, a status
// poll every 6 s until the backend reports a match, then the match's hosted
// server handed to GlobalClientManager, which connects and logs in.
//
// A search is one serial: start, cancel and reset end it, and answers that
// arrive for an ended search are ignored with one log line, so a cancelled
// search never comes back; a ticket whose id arrives after its cancel is
// cancelled then. A start while a search runs does nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "net/MatchmakingState.hpp"

namespace platform {
class BackendError;
struct GetMatchmakingTicketResult;
struct GetMatchResult;
} // namespace platform

namespace Tallowick::Wrenfall {

class Simple1V1BackendMatchmakingUI;

class Simple1V1BackendMatchmaking : public engine::Behaviour {
public:
    static constexpr float StatusPollSeconds = 6.0f;
    static constexpr float FindExistingSeconds = 6.0f;

    // Null until one is created, and again once it is destroyed.
    static Simple1V1BackendMatchmaking* Instance();
    static const char* StateName(MatchmakingState state);

    engine::Ref<Simple1V1BackendMatchmakingUI> simple1V1BackendMatchmakingUI;
    int giveUpSecsForMatching = 120;
    std::string MyQueueName;
    std::string myTickId;
    std::string myMatchId;

    MatchmakingState GetMatchmakingState() const { return CurrmatchmakingStateValue; }
    void ChangeMatchmakingState(MatchmakingState state);
    bool IsSearching() const { return searching; }

    void Awake() override;
    void OnDestroy() override;

    void StartMatchmaking();
    void CancelMatchmaking() { ChangeMatchmakingState(MatchmakingState::CancelMatching); }
    void StartFindExistingOne();
    void OnLogoutButtonPressed();
    void ResetBackendMatchMakingSystem();

    static void MatchmakingDebug(const std::string& message, bool failed = false);

private:
    void CreateTicket();
    void GetTicket();
    void OnTicketStatus(const platform::GetMatchmakingTicketResult& ticket);
    void GetTheMatch();
    void OnMatch(const platform::GetMatchResult& match);
    void CancelTicket();
    void OnRequestError(const platform::BackendError& error);
    void EndSearch();
    void CancelLateTicket(const std::string& ticketId);
    void SetStatus(const std::string& text, float closeAfter, bool greenCheck, bool cancelInteractable,
                   bool stopCounter);
    Simple1V1BackendMatchmakingUI* Panel() const;
    engine::Routine StatusPoll();
    engine::Routine FindExistingTickets();
    // Wraps an answer so it runs only for the search that asked.
    template <class Result, class Handler>
    auto ForThisSearch(Handler handler);
    auto ErrorForThisSearch();

    MatchmakingState CurrmatchmakingStateValue = MatchmakingState::IdleState;
    bool searching = false;
    bool ticketRequested = false;
    uint64_t searchSerial = 0;
    engine::Coroutine statusPollRoutine;
    engine::Coroutine findExistingRoutine;
};

} // namespace Tallowick::Wrenfall
