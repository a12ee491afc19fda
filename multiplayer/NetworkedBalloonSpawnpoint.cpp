/*
 * Keeps the marker's id and whether it is free. AssignPickupID takes the marker and
 * PickupCollectedAllowSpawn frees it again, leaving the id in place.
 */
#include "multiplayer/NetworkedBalloonSpawnpoint.hpp"

#include "engine/content/TypeBuilder.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<NetworkedBalloonSpawnpoint>("NetworkedBalloonSpawnpoint")
                              .Field("ID", &NetworkedBalloonSpawnpoint::ID)
                              .Field("balloonToSpawn", &NetworkedBalloonSpawnpoint::balloonToSpawn)
                              .Field("CanSpawnBalloon", &NetworkedBalloonSpawnpoint::CanSpawnBalloon)
                              .Field("SpawnOnLevelInitialize", &NetworkedBalloonSpawnpoint::SpawnOnLevelInitialize);
} // namespace

bool NetworkedBalloonSpawnpoint::AssignPickupID(std::uint16_t id) {
    ID = id;
    // The old state must be read before it is cleared, as it is the result. The id is stored
    // either way: assigning 4 and then 9 returns true, then false, and leaves 9.
    const bool wasFree = CanSpawnBalloon;
    CanSpawnBalloon = false;
    return wasFree;
}

} // namespace Tallowick::Wrenfall
