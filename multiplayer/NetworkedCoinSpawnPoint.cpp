/*
 * Registers the coin marker with NetworkedPickupSpawnPoint as its base; it adds no fields or
 * behaviour of its own.
 */
#include "multiplayer/NetworkedCoinSpawnPoint.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<NetworkedCoinSpawnPoint>("NetworkedCoinSpawnPoint").Base<NetworkedPickupSpawnPoint>();
} // namespace

} // namespace Tallowick::Wrenfall
