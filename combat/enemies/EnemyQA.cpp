/*
 * Spawns enemies on a timer for testing, one of each kind in turn. Start fills the list and picks
 * a random place in it, and from then on each SpawnEnemies call makes a copy and moves
 * _enemyNumber to the next entry. RestartLevel loads the test scene again.
 */
#include "combat/enemies/EnemyQA.hpp"

#include "engine/Debug.hpp"
#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/scene/SceneManager.hpp"

namespace Tallowick::Wrenfall {

struct EnemyQAFields {
    static bool Register() {
        engine::Register<EnemyQA>("EnemyQA")
            .Field("spawnCube", &EnemyQA::spawnCube)
            .Field("player", &EnemyQA::player)
            .Field("slimePrefab", &EnemyQA::slimePrefab)
            .Field("colossusPrefab", &EnemyQA::colossusPrefab)
            .Field("uglyPrefab", &EnemyQA::uglyPrefab)
            .Field("crabPrefab", &EnemyQA::crabPrefab)
            .Field("skullPrefab", &EnemyQA::skullPrefab)
            .Field("shellPrefab", &EnemyQA::shellPrefab)
            .Field("rhinoPrefab", &EnemyQA::rhinoPrefab)
            .Field("dragonPrefab", &EnemyQA::dragonPrefab)
            .Field("bugPrefab", &EnemyQA::bugPrefab)
            .Field("butterflyPrefab", &EnemyQA::butterflyPrefab);
        return true;
    }
};

namespace {
constexpr float kFirstSpawn = 10.0f;
constexpr float kSpawnEvery = 30.0f;

// Initialising this constant is what runs the registration, at program start.
const bool registration = EnemyQAFields::Register();
} // namespace

EnemyQA::EnemyQA() {
    // The name has to stay the same as the string that Start passes to InvokeRepeating.
    RegisterOperation("SpawnEnemies", [this] { SpawnEnemies(); });
    RegisterOperation("RestartLevel", [this] { RestartLevel(); });
}

void EnemyQA::Start() {
    spawnPoint = transform;
    player = engine::GameObject::Find("Player2D");
    // The order here is the spawn order, whatever order the fields were registered in.
    enemies = {slimePrefab, colossusPrefab, uglyPrefab,  skullPrefab,     crabPrefab,
               rhinoPrefab, dragonPrefab,   shellPrefab, butterflyPrefab, bugPrefab};
    _enemyNumber = engine::Random::Range(0, static_cast<int>(enemies.size()));
    // The first enemy comes after 10 seconds, the next ones at 40, 70 and so on.
    InvokeRepeating("SpawnEnemies", kFirstSpawn, kSpawnEvery);
}

void EnemyQA::SpawnEnemies() {
    // The template's own position is taken under the spawn point.
    engine::Instantiate(enemies[static_cast<std::size_t>(_enemyNumber)], spawnPoint.Get());
    // The list has ten entries, so 8 still moves on to 9, and 9 wraps to 0. A change in the list's
    // length must change this bound too, or the index would leave the list or skip its end.
    if (_enemyNumber > 8) {
        _enemyNumber = 0;
    } else {
        ++_enemyNumber;
        engine::Debug::Log(engine::NumberText::ToString(_enemyNumber));
    }
}

void EnemyQA::RestartLevel() { engine::SceneManager::LoadScene("EnemyQATest"); }

} // namespace Tallowick::Wrenfall
