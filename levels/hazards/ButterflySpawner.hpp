#pragma once
// Spawns decoration at its place: one on start, then one every
// `spawnInterval` seconds (each spawn schedules the next) until
// `maxSpawnableInstance` have been made.

#include <memory>

#include "engine/Behaviour.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace Tallowick::Wrenfall {

class ButterflySpawner : public engine::Behaviour {
public:
    ButterflySpawner();

    std::shared_ptr<engine::ObjectTemplate> spawnablePrefab;
    int maxSpawnableInstance = 20000;
    float spawnInterval = 0.0f;
    int instancesCount = 0;

    void Start() override;
    void LoopSpawn();
};

} // namespace Tallowick::Wrenfall
