/*
 * Registers the empty AlertEnemies component by name with the engine's type builder.
 */
#include "combat/enemies/AlertEnemies.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<AlertEnemies>("AlertEnemies");
} // namespace

} // namespace Tallowick::Wrenfall
