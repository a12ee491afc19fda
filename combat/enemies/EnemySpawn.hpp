#pragma once
// Spawns waves of enemy templates: `EnemyAmountToSpawn` a wave (rounded up),
// one every `spawnInterval` seconds, then `WaveInterval` seconds of rest; in a
// fixed order from `Enemies`, or drawn at random from `EnemyPrefabs`.

#include <memory>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace Tallowick::Wrenfall {

class EnemySpawn : public engine::Behaviour {
public:
    // The spawn order; refilled from `EnemyPrefabs` each wave in random mode.
    std::vector<std::shared_ptr<engine::ObjectTemplate>> Enemies;
    std::vector<std::shared_ptr<engine::ObjectTemplate>> EnemyPrefabs;
    bool isRandom = false;
    float spawnInterval = 0.0f;
    float EnemyAmountToSpawn = 0.0f;
    float IntervalDecrement = 0.0f;
    float WaveInterval = 0.0f;
    // Not read by any operation.
    float MonsterAmountIncrement = 0.0f;

    void RandomiseEnemies();
    // True once the wave is complete.
    bool SpawnNextEnemies();
    void SetNextInterval();

protected:
    void Start() override;
    void Update() override;

private:
    float timer = 0.0f;
    float waveTimer = 0.0f;
    // Enemies spawned in the current wave.
    int i = 0;
    bool noPrefabsLogged_ = false;
    bool shortListLogged_ = false;
};

} // namespace Tallowick::Wrenfall
