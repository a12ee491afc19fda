/*
 * Registers a wave's enemy list and its drawing colour under their field names with the type
 * builder.
 */
#include "combat/enemies/ArenaWave.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ArenaWave>("ArenaWave")
                              .Field("enemiesInWave", &ArenaWave::enemiesInWave)
                              .Field("gizmoColor", &ArenaWave::gizmoColor);
} // namespace

} // namespace Tallowick::Wrenfall
