/*
 * Start sets up a repeating call to SpawnEnemy, first after spawnTime and then every spawnDelay
 * seconds. Each call places a leader in the box around the spawner and its followers in a box
 * around the leader, counting each one in currentEnemies. Update turns that count into the stop
 * flag that SpawnEnemy reads.
 */
#include "combat/enemies/GroupSpawn.hpp"

#include "combat/enemies/EnemyKindSteps.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

struct GroupSpawnFields {
    static bool Register() {
        engine::Register<GroupSpawn>("GroupSpawn")
            .Field("EnemyPrefab", &GroupSpawn::EnemyPrefab)
            .Field("size", &GroupSpawn::size)
            .Field("distance", &GroupSpawn::distance)
            .Field("spawnTime", &GroupSpawn::spawnTime)
            .Field("spawnDelay", &GroupSpawn::spawnDelay)
            .Field("maxEnemies", &GroupSpawn::maxEnemies)
            .Field("timer", &GroupSpawn::timer);
        return true;
    }
};

namespace {
constexpr float kLift = 1.0f;

const bool registration = GroupSpawnFields::Register();

// A point 1 up from the centre, within the box in x and z.
engine::Vector3 InBox(engine::Vector3 centre, engine::Vector3 box) {
    return centre + engine::Vector3(engine::Random::Range(-box.x / 2.0f, box.x / 2.0f), kLift,
                                    engine::Random::Range(-box.z / 2.0f, box.z / 2.0f));
}
} // namespace

GroupSpawn::GroupSpawn() {
    RegisterOperation("SpawnEnemy", [this] { SpawnEnemy(); });
}

void GroupSpawn::Start() { InvokeRepeating("SpawnEnemy", spawnTime, spawnDelay); }

// The limit is tested between groups, not within one: with maxEnemies 10 and 9 counted, a group of
// 4 still comes in whole and leaves the count at 13.
void GroupSpawn::Update() { stop = currentEnemies >= maxEnemies; }

void GroupSpawn::SpawnEnemy() {
    if (stop) return;
    // Around the spawner, wherever it stands.
    const engine::Vector3 leader = InBox(transform->GetPosition(), size);
    EnemyKindSteps::SpawnAt(EnemyPrefab, leader);
    ++currentEnemies;
    // The running repeat keeps the rate it started with.
    spawnDelay -= engine::Time::deltaTime;
    const int followers = engine::Random::Range(3, 5);
    for (int n = 0; n < followers; ++n) {
        ++currentEnemies;
        // The leader's point already includes kLift, so followers start 2 above the spawner.
        EnemyKindSteps::SpawnAt(EnemyPrefab, InBox(leader, distance));
    }
}

} // namespace Tallowick::Wrenfall
