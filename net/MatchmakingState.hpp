#pragma once
// Where a backend matchmaking search stands.

namespace Tallowick::Wrenfall {

enum class MatchmakingState {
    IdleState = 0,
    CreateMatchmakingTicket = 1,
    GetMatchmakingTicket = 2,
    GetTheMatch = 3,
    CancelMatching = 4
};

} // namespace Tallowick::Wrenfall
