#pragma once
// One wave of an arena: the enemies that come in together.

#include <vector>

#include "combat/enemies/ArenaEnemy.hpp"
#include "engine/Color.hpp"

namespace Tallowick::Wrenfall {

struct ArenaWave {
    std::vector<ArenaEnemy> enemiesInWave;
    // Only an editor drawing reads it.
    engine::Color gizmoColor;

    const std::vector<ArenaEnemy>& EnemiesInWave() const { return enemiesInWave; }
    engine::Color GizmoColor() const { return gizmoColor; }
};

} // namespace Tallowick::Wrenfall
