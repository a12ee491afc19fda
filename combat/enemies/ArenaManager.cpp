/*
 * Runs an arena from closed doors to completion. StartArena closes the doors and starts wave 0;
 * StartWave spawns the enemies and starts a WaveTracker routine, which polls until the shared list
 * _enemyObjects is empty. EndWave then starts the next wave or opens the doors, so one tracker
 * runs at a time and each wave begins with an empty list.
 */
#include "combat/enemies/ArenaManager.hpp"

#include <algorithm>

#include "combat/enemies/BaseEnemyScript.hpp"
#include "combat/enemies/EnemyKindSteps.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
constexpr float kTrackerWait = 0.02f;

const auto registration = engine::Register<ArenaManager>("ArenaManager")
                              .Field("_arenaSize", &ArenaManager::_arenaSize)
                              .Field("_completed", &ArenaManager::_completed)
                              .Field("_arenaWaves", &ArenaManager::_arenaWaves)
                              .Field("_entranceDoorObject", &ArenaManager::_entranceDoorObject)
                              .Field("_exitDoorObject", &ArenaManager::_exitDoorObject)
                              .Field("_activated", &ArenaManager::_activated);
} // namespace

ArenaManager::ArenaManager() {
    RegisterOperation("PlayerEntered", [this] { PlayerEntered(); });
    RegisterOperation("StartArena", [this] { StartArena(); });
}

void ArenaManager::PlayerEntered() { StartArena(); }

void ArenaManager::StartArena() {
    // Nothing in this class clears the flag, so walking through the trigger again neither closes
    // the doors nor spawns a second set.
    if (_activated) return;
    _activated = true;
    ShowDoors(true);
    if (_arenaWaves.empty()) {
        engine::Debug::LogWarning(gameObject->name + ": an arena without waves is complete at once");
        EndArena();
        return;
    }
    StartWave(0);
}

void ArenaManager::ShowDoors(bool shown) {
    if (_entranceDoorObject) _entranceDoorObject->SetActive(shown);
    if (_exitDoorObject) _exitDoorObject->SetActive(shown);
}

// The index must be below the number of waves; StartArena rules out the empty list and EndWave
// checks the bound.
void ArenaManager::StartWave(std::size_t wave) {
    for (const ArenaEnemy& enemy : _arenaWaves[wave].EnemiesInWave()) {
        engine::GameObject* copy =
            EnemyKindSteps::SpawnAt(enemy.EnemyPrefab(), transform->GetPosition() + enemy.SpawnLocation());
        // An enemy that could not be spawned is not listed, as an empty entry would only cost the
        // tracker a pass.
        if (copy) _enemyObjects.emplace_back(copy);
    }
    StartCoroutine(WaveTracker(wave));
}

bool ArenaManager::IsGone(const engine::Ref<engine::GameObject>& enemy) {
    // An empty reference stands for an enemy that no longer exists.
    if (!enemy) return true;
    // Some kinds only switch themselves off when they die; they do not come back.
    if (enemy->IsActiveSelf()) return false;
    const auto* script = enemy->GetComponent<BaseEnemyScript>();
    // A switched-off object without a BaseEnemyScript does not count as gone, so it keeps the wave
    // open.
    return script && script->IsDead();
}

engine::Routine ArenaManager::WaveTracker(std::size_t wave) {
    co_await engine::WaitForSeconds(kTrackerWait);
    while (!_enemyObjects.empty()) {
        const auto gone = std::find_if(_enemyObjects.begin(), _enemyObjects.end(), IsGone);
        // One entry at most is removed per pass, so five enemies that vanish together take five
        // passes, about 0.1 seconds.
        if (gone != _enemyObjects.end()) _enemyObjects.erase(gone);
        co_await engine::WaitForSeconds(kTrackerWait);
    }
    engine::Debug::Log("Ending Wave");
    EndWave(wave);
}

void ArenaManager::EndWave(std::size_t wave) {
    // With three waves, index 2 gives 3 >= 3 and ends the arena, while index 1 starts wave 2.
    if (wave + 1 >= _arenaWaves.size()) {
        EndArena();
    } else {
        StartWave(wave + 1);
    }
}

void ArenaManager::EndArena() {
    ShowDoors(false);
    _completed = true;
}

} // namespace Tallowick::Wrenfall
