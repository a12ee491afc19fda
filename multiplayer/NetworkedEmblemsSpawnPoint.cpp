/*
 * Registers the emblem marker with NetworkedPickupSpawnPoint as its base, under its own type name
 * and without extra fields.
 */
#include "multiplayer/NetworkedEmblemsSpawnPoint.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<NetworkedEmblemsSpawnPoint>("NetworkedEmblemsSpawnPoint").Base<NetworkedPickupSpawnPoint>();
} // namespace

} // namespace Tallowick::Wrenfall
