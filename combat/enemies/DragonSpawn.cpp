/*
 * Ties the dragon reference and the spawn time to the names under which authored content sets
 * them, with no behaviour.
 */
#include "combat/enemies/DragonSpawn.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<DragonSpawn>("DragonSpawn")
                              .Field("_dragonEnemy", &DragonSpawn::_dragonEnemy)
                              .Field("_spawnTime", &DragonSpawn::_spawnTime);
} // namespace

} // namespace Tallowick::Wrenfall
