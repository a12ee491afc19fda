#pragma once
// What the coordinator keeps in the live ranking table.
// Seam until `RankingBasedPanel` (the match HUD) exists; the coordinator then calls it and this goes.

#include <cstdint>

#include "multiplayer/TrackedStatTypes.hpp"

namespace Tallowick::Wrenfall {

class IRankingTable {
public:
    virtual ~IRankingTable() = default;
    virtual void SetPlayerDataFromPlayerID(uint16_t playerId, TrackedStatTypes type, int32_t value) = 0;
    virtual int32_t GetValueFromPlayerID(uint16_t playerId, TrackedStatTypes type) const = 0;
};

} // namespace Tallowick::Wrenfall
