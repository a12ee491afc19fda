/*
 * Tracks whether a pickup marker is free. Assigning an id takes the marker, and the collected call
 * frees it again.
 */
#include "multiplayer/NetworkedPickupSpawnPoint.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<NetworkedPickupSpawnPoint>("NetworkedPickupSpawnPoint")
                              .Field("ID", &NetworkedPickupSpawnPoint::ID)
                              .Field("CanSpawnPickup", &NetworkedPickupSpawnPoint::CanSpawnPickup)
                              .Field("SpawnOnLevelInitialize", &NetworkedPickupSpawnPoint::SpawnOnLevelInitialize);
} // namespace

bool NetworkedPickupSpawnPoint::AssignPickupID(std::uint16_t id) {
    ID = id;
    // Read before the flag is cleared. On a fresh marker the first call returns true and a second
    // returns false, yet the second id still replaces the first.
    const bool wasFree = CanSpawnPickup;
    CanSpawnPickup = false;
    return wasFree;
}

} // namespace Tallowick::Wrenfall
