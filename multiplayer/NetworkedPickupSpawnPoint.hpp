#pragma once
// A pickup spawn marker of a match map. The server uses it; the client calls
// none of its operations.

#include <cstdint>

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class NetworkedPickupSpawnPoint : public engine::Behaviour {
public:
    // Stores the id and takes the marker; true when it was free.
    bool AssignPickupID(std::uint16_t id);
    void PickupCollectedAllowSpawn() { CanSpawnPickup = true; }

    // ---- fields, in declaration order
    std::uint16_t ID = 0;
    bool CanSpawnPickup = true;
    bool SpawnOnLevelInitialize = false;
};

} // namespace Tallowick::Wrenfall
