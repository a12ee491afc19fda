#pragma once
// One wave of an arena: the enemies that come in together.

#include <vector>

#include "combat/enemies/ArenaEnemy.hpp"

namespace Tallowick::Wrenfall {

struct ArenaWave {
    std::vector<ArenaEnemy> enemiesInWave;

    const std::vector<ArenaEnemy>& EnemiesInWave() const { return enemiesInWave; }
};

} // namespace Tallowick::Wrenfall
