/*
 * Makes the enemy spawn marker known to the engine under its class name; no fields are registered.
 */
#include "multiplayer/NetworkedEnemySpawnPoint.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<NetworkedEnemySpawnPoint>("NetworkedEnemySpawnPoint");
} // namespace

} // namespace Tallowick::Wrenfall
