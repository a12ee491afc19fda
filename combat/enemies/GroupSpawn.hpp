#pragma once
// Spawns one enemy template in groups around itself on a repeating call: each
// call one enemy at a random point of the `size` box, then 3 or 4 more within
// `distance` of it, until `maxEnemies` spawns have been counted.

#include <memory>

#include "engine/Behaviour.hpp"
#include "engine/Vector3.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace Tallowick::Wrenfall {

class GroupSpawn : public engine::Behaviour {
public:
    std::shared_ptr<engine::ObjectTemplate> EnemyPrefab;
    engine::Vector3 size;
    engine::Vector3 distance;
    float spawnTime = 0.0f;
    float spawnDelay = 0.0f;
    int maxEnemies = 0;

    // Called by name: "SpawnEnemy".
    GroupSpawn();

    void SpawnEnemy();
    int SpawnedCount() const { return currentEnemies; }

protected:
    void Start() override;
    void Update() override;

private:
    // Registers the private fields for content.
    friend struct GroupSpawnFields;
    // Never set, so always 0.
    float timer = 0.0f;
    // Counts spawns, not living enemies.
    int currentEnemies = 0;
    bool stop = false;
};

} // namespace Tallowick::Wrenfall
