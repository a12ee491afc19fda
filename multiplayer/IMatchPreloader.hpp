#pragma once
// Creates the match's avatars: each is initialised and registered with the
// coordinator (`players`) before it is counted.
// Seam until `MPPreloader` (match loading) exists; the coordinator then calls it and this goes.

#include <cstdint>

#include "net/messages/PlayerSpawnData.hpp"

namespace Tallowick::Wrenfall {

class IMatchPreloader {
public:
    virtual ~IMatchPreloader() = default;
    virtual void SpawnPlayerAync(uint16_t id, const PlayerSpawnData& spawnData) = 0;
    virtual int spawnedPlayerCount() const = 0;
};

} // namespace Tallowick::Wrenfall
