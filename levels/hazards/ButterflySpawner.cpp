/*
 * Spawns copies of a template through a chain of delayed calls, in which LoopSpawn schedules
 * itself by its registered name. The chain ends for good when the limit is reached or the template
 * is missing, because both cases return before the next Invoke.
 */
#include "levels/hazards/ButterflySpawner.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ButterflySpawner>("ButterflySpawner")
                              .Field("spawnablePrefab", &ButterflySpawner::spawnablePrefab)
                              .Field("maxSpawnableInstance", &ButterflySpawner::maxSpawnableInstance)
                              .Field("spawnInterval", &ButterflySpawner::spawnInterval)
                              .Field("instancesCount", &ButterflySpawner::instancesCount);
} // namespace

ButterflySpawner::ButterflySpawner() {
    RegisterOperation("LoopSpawn", [this] { LoopSpawn(); });
}

void ButterflySpawner::Start() { LoopSpawn(); }

void ButterflySpawner::LoopSpawn() {
    // With a limit of 3 and a count starting at 0, three calls spawn and the fourth returns. An
    // authored instancesCount above 0 uses up part of the limit.
    if (instancesCount >= maxSpawnableInstance) return;
    if (!spawnablePrefab) {
        engine::Debug::Log("ButterflySpawner: " + gameObject->name + " has nothing to spawn");
        return;
    }
    engine::Instantiate(spawnablePrefab, transform->GetPosition(), transform->GetRotation());
    ++instancesCount;
    Invoke("LoopSpawn", spawnInterval);
}

} // namespace Tallowick::Wrenfall
