/*
 * Runs a two-phase cycle on one clock. While waveTimer is at most WaveInterval the spawner rests;
 * past it, Update calls SpawnNextEnemies, which brings in one enemy whenever its own timer passes
 * spawnInterval and sets waveTimer back to zero when the wave ends. In random mode the list is a
 * queue, drawn by RandomiseEnemies and emptied from the front; in fixed mode it stays whole and i
 * is the index into it.
 */
#include "combat/enemies/EnemySpawn.hpp"

#include "engine/Debug.hpp"
#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<EnemySpawn>("EnemySpawn")
                              .Field("Enemies", &EnemySpawn::Enemies)
                              .Field("EnemyPrefabs", &EnemySpawn::EnemyPrefabs)
                              .Field("isRandom", &EnemySpawn::isRandom)
                              .Field("spawnInterval", &EnemySpawn::spawnInterval)
                              .Field("EnemyAmountToSpawn", &EnemySpawn::EnemyAmountToSpawn)
                              .Field("IntervalDecrement", &EnemySpawn::IntervalDecrement)
                              .Field("WaveInterval", &EnemySpawn::WaveInterval)
                              .Field("MonsterAmountIncrement", &EnemySpawn::MonsterAmountIncrement);
} // namespace

void EnemySpawn::Start() {
    if (isRandom) Enemies.clear();
}

void EnemySpawn::Update() {
    waveTimer += engine::Time::deltaTime;
    if (waveTimer <= WaveInterval) {
        // The count goes back to zero during the rest, so ending a wave takes no more than zeroing
        // waveTimer.
        i = 0;
        return;
    }
    if (Enemies.empty()) {
        if (!isRandom) return;
        // The last random spawn empties the list, so the next wave's list is drawn one frame
        // later, just before SpawnNextEnemies closes the current wave.
        RandomiseEnemies();
    }
    SpawnNextEnemies();
}

void EnemySpawn::RandomiseEnemies() {
    if (waveTimer <= WaveInterval) return;
    if (EnemyPrefabs.empty()) {
        if (!noPrefabsLogged_) engine::Debug::LogError("You need to set Enemy Prefabs");
        noPrefabsLogged_ = true;
        return;
    }
    if (!Enemies.empty() || EnemyAmountToSpawn <= 0.0f) return;
    // A fractional amount rounds up.
    do {
        const int pick = engine::Random::Range(0, static_cast<int>(EnemyPrefabs.size()));
        Enemies.push_back(EnemyPrefabs[static_cast<std::size_t>(pick)]);
    } while (EnemyAmountToSpawn > static_cast<float>(Enemies.size()));
}

bool EnemySpawn::SpawnNextEnemies() {
    // An amount of 2.5 lets i = 0, 1 and 2 spawn and ends the wave at 3, the same rounding as in
    // the draw.
    if (static_cast<float>(i) >= EnemyAmountToSpawn) {
        engine::Debug::Log("No Enemies to Spawn");
        waveTimer = 0.0f;
        return true;
    }
    timer += engine::Time::deltaTime;
    if (timer <= spawnInterval) return false;
    if (isRandom) {
        // Without prefabs there is nothing to draw; that was logged when drawing.
        if (Enemies.empty()) return false;
        engine::Instantiate(Enemies.front());
        Enemies.erase(Enemies.begin());
    } else {
        if (static_cast<std::size_t>(i) >= Enemies.size()) {
            if (!shortListLogged_) {
                engine::Debug::LogError(gameObject->name + ": a wave of " +
                                        engine::NumberText::ToString(EnemyAmountToSpawn) + " enemies but only " +
                                        engine::NumberText::ToString(static_cast<int>(Enemies.size())) +
                                        " in the list; the wave ends there");
            }
            shortListLogged_ = true;
            timer = 0.0f;
            waveTimer = 0.0f;
            return true;
        }
        engine::Instantiate(Enemies[static_cast<std::size_t>(i)]);
    }
    timer = 0.0f;
    ++i;
    return false;
}

// From zero down, the interval test passes on each frame that adds time, which makes the pace one
// enemy a frame.
void EnemySpawn::SetNextInterval() { spawnInterval -= IntervalDecrement; }

} // namespace Tallowick::Wrenfall
