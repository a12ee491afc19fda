#pragma once
// The statistics the server tracks per player (the StatType of a statistics update).

#include <cstdint>

namespace Tallowick::Wrenfall {

enum class TrackedStatTypes : uint16_t {
    PlayerName = 0,
    CoinStat = 1,
    KilledOtherPlayer = 2,
    PlayerDeath = 3,
    PlayerLeft = 4,
    PlayerRank = 5,
};

} // namespace Tallowick::Wrenfall
