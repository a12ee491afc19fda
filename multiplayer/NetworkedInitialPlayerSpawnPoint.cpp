/*
 * Registers the first-placement marker with the player spawn marker as its base, adding no fields
 * of its own.
 */
#include "multiplayer/NetworkedInitialPlayerSpawnPoint.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<NetworkedInitialPlayerSpawnPoint>("NetworkedInitialPlayerSpawnPoint")
                              .Base<NetworkedPlayerSpawnPoint>();
} // namespace

} // namespace Tallowick::Wrenfall
