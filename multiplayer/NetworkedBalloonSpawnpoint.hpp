#pragma once
// A balloon spawn marker of a match map. The server uses it; the client calls
// none of its operations.

#include <cstdint>
#include <memory>

#include "engine/Behaviour.hpp"

namespace engine {
class ObjectTemplate;
}

namespace Tallowick::Wrenfall {

class NetworkedBalloonSpawnpoint : public engine::Behaviour {
public:
    // Stores the id and takes the marker; true when it was free.
    bool AssignPickupID(std::uint16_t id);
    void PickupCollectedAllowSpawn() { CanSpawnBalloon = true; }

    // ---- fields, in declaration order
    std::uint16_t ID = 0;
    std::shared_ptr<engine::ObjectTemplate> balloonToSpawn;
    bool CanSpawnBalloon = true;
    bool SpawnOnLevelInitialize = false;
};

} // namespace Tallowick::Wrenfall
