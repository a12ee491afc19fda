#pragma once
// A test spawner: every 30 s (the first after 10 s) it brings in the next of
// the ten enemy templates under itself, starting from a random one.

#include <array>
#include <memory>

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace Tallowick::Wrenfall {

class EnemyQA : public engine::Behaviour {
public:
    std::shared_ptr<engine::ObjectTemplate> slimePrefab;
    std::shared_ptr<engine::ObjectTemplate> colossusPrefab;
    std::shared_ptr<engine::ObjectTemplate> uglyPrefab;
    std::shared_ptr<engine::ObjectTemplate> crabPrefab;
    std::shared_ptr<engine::ObjectTemplate> skullPrefab;
    std::shared_ptr<engine::ObjectTemplate> shellPrefab;
    std::shared_ptr<engine::ObjectTemplate> rhinoPrefab;
    std::shared_ptr<engine::ObjectTemplate> dragonPrefab;
    std::shared_ptr<engine::ObjectTemplate> bugPrefab;
    std::shared_ptr<engine::ObjectTemplate> butterflyPrefab;

    // Called by name: "SpawnEnemies".
    EnemyQA();

    void SpawnEnemies();
    void RestartLevel();
    int EnemyNumber() const { return _enemyNumber; }

protected:
    void Start() override;

private:
    // Registers the private fields for content.
    friend struct EnemyQAFields;
    // Not read by any operation.
    engine::Vector3 spawnCube;
    // Found by name on start, not used further.
    engine::Ref<engine::GameObject> player;
    std::array<std::shared_ptr<engine::ObjectTemplate>, 10> enemies;
    engine::Ref<engine::Transform> spawnPoint;
    int _enemyNumber = 0;
};

} // namespace Tallowick::Wrenfall
