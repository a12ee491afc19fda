// Every enemy kind as an arena wave brings it in, in a level without the
// in-game canvas (so nothing turns it to a target): it is drawn with its
// picture and stands on the floor with its colliders across the view, not
// edge-on; the group spawner's copies too.

#include <gtest/gtest.h>

#include <string>

#include "BossWorld.hpp"
#include "combat/enemies/ArenaManager.hpp"
#include "combat/enemies/GroupSpawn.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/resources/Resources.hpp"

namespace enemytest {
namespace {

using Tallowick::Wrenfall::ArenaManager;
using Tallowick::Wrenfall::ArenaWave;

// Gathers the floor, the solidity check and the arena set-up that the two spawning tests share.
class ArenaSpawnedKindsTest : public BossWorld {
protected:
    // Centred at -0.5 and 1 high, so its top is at y = 0, the height ExpectSolid compares with.
    void Floor() { Block({0.0f, -0.5f}, {80.0f, 1.0f})->tag = "Ground"; }
    // A flat 2D collider turned edge-on has bounds of almost no width, so the size of the bounds
    // shows which way the enemy stands.
    static void ExpectSolid(BaseEnemyScript& enemy) {
        int solid = 0;
        for (engine::Collider2D* collider : enemy.GetComponentsInChildren<engine::Collider2D>()) {
            // Triggers and disabled colliders hold nothing up, so they are neither measured nor
            // counted.
            if (!collider->IsActiveAndEnabled() || collider->isTrigger) continue;
            const engine::Vector3 size = collider->GetBounds().GetSize();
            EXPECT_GT(size.x, 0.1f) << collider->gameObject->name << " stands edge-on";
            EXPECT_GT(size.y, 0.1f) << collider->gameObject->name;
            ++solid;
        }
        // Without this an enemy with no solid collider would pass, as the loop would check
        // nothing.
        EXPECT_GT(solid, 0);
        if (enemy.isGroundedEnemy) EXPECT_GT(enemy.transform->GetPosition().y, 0.0f) << "on the floor, not through it";
    }
    // The single enemy is placed at y = 2.5 and given a second to drop. Returns null when the
    // arena spawned nothing.
    BaseEnemyScript* SpawnThroughArena(const std::string& kind) {
        Floor();
        auto* arena = Create("Arena")->AddComponent<ArenaManager>();
        ArenaWave wave;
        wave.enemiesInWave.push_back(
            {engine::Resources::Load<engine::ObjectTemplate>("templates/enemies/" + kind), {0.0f, 2.5f, 0.0f}});
        arena->_arenaWaves.push_back(wave);
        // Gives the arena its start step before StartArena is called.
        Step();
        arena->StartArena();
        Pump().StepSeconds(1.0f);
        return arena->_enemyObjects.empty() ? nullptr : arena->_enemyObjects[0]->GetComponent<BaseEnemyScript>();
    }
};

TEST_F(ArenaSpawnedKindsTest, EachKindIsDrawnAndSolid) {
    for (const char* kind : {"Bug", "Butterfly", "Slime", "Ugly", "Rhino", "ShellBug", "ShellBugBoss", "Crab", "Skull",
                             "Dragon", "Colossus"}) {
        SCOPED_TRACE(kind);
        // Rebuilds the world for each kind, so the last one's floor, arena and enemy are gone.
        TearDown();
        SetUp();
        BaseEnemyScript* enemy = SpawnThroughArena(kind);
        ASSERT_NE(enemy, nullptr);
        ASSERT_TRUE(enemy->enemyRenderer);
        EXPECT_TRUE(enemy->enemyRenderer->IsVisible());
        ASSERT_NE(enemy->enemyRenderer->GetSharedMaterial(), nullptr);
        EXPECT_FALSE(enemy->enemyRenderer->GetSharedMaterial()->GetMainTexture().empty()) << "its picture";
        ExpectSolid(*enemy);
    }
}

TEST_F(ArenaSpawnedKindsTest, AGroupSpawnersWalkersStandOnTheFloor) {
    Floor();
    auto* spawner = Create("Spawner")->AddComponent<Tallowick::Wrenfall::GroupSpawn>();
    spawner->EnemyPrefab = engine::Resources::Load<engine::ObjectTemplate>("templates/enemies/ShellBug");
    spawner->size = engine::Vector3(10.0f, 0.0f, 0.0f);
    spawner->distance = engine::Vector3(4.0f, 0.0f, 0.0f);
    // Far longer than the second the test runs.
    spawner->spawnDelay = 100.0f;
    spawner->maxEnemies = 1;
    Pump().StepSeconds(1.0f);
    const auto bugs = engine::Object::FindObjectsOfType<BaseEnemyScript>();
    // Also keeps the loop below from passing on an empty list.
    ASSERT_GE(bugs.size(), 4u);
    for (BaseEnemyScript* bug : bugs) ExpectSolid(*bug);
}

} // namespace
} // namespace enemytest
