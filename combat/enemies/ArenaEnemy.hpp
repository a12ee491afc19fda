#pragma once
// One enemy of an arena wave: what to spawn and where, relative to the arena.

#include <memory>

#include "engine/Vector3.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace Tallowick::Wrenfall {

struct ArenaEnemy {
    std::shared_ptr<engine::ObjectTemplate> enemyPrefab;
    engine::Vector3 spawnLocation;

    const std::shared_ptr<engine::ObjectTemplate>& EnemyPrefab() const { return enemyPrefab; }
    engine::Vector3 SpawnLocation() const { return spawnLocation; }
};

} // namespace Tallowick::Wrenfall
