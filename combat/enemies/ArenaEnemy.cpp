/*
 * Registers a spawn entry's template and its offset from the arena under their field names with
 * the type builder.
 */
#include "combat/enemies/ArenaEnemy.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ArenaEnemy>("ArenaEnemy")
                              .Field("enemyPrefab", &ArenaEnemy::enemyPrefab)
                              .Field("spawnLocation", &ArenaEnemy::spawnLocation);
} // namespace

} // namespace Tallowick::Wrenfall
