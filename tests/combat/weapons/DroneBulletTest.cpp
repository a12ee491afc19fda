/*
 * Checks which colliders stop a drone's shot and how often it can hurt. The shot is spawned far
 * from everything and its trigger handler is called by hand, first with things it must pass and
 * then with an enemy.
 */
#include <gtest/gtest.h>

#include "DroneWorld.hpp"
#include "combat/weapons/DroneBullet.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"

namespace dronetest {
namespace {

using engine::Vector3;
using Tallowick::Wrenfall::DroneBullet;

class DroneBulletTest : public DroneWorld {
protected:
    DroneBullet* Shot(engine::GameObject* firer) {
        auto* go = engine::Instantiate(Template("DroneBullet"), {-20.0f, 0.0f, 0.0f}, engine::Quaternion::identity);
        auto* shot = go->GetComponent<DroneBullet>();
        // The second argument is the damage: an enemy at 100 ends at 90.
        shot->Spawn(Vector3::right, 10.0f, firer, false);
        return shot;
    }
    static engine::Collider2D& ColliderOf(engine::GameObject* o) { return *o->GetComponent<engine::Collider2D>(); }
};

TEST_F(DroneBulletTest, HurtsEnemiesOnlyAndPassesPlayersShieldsAndWalls) {
    engine::GameObject* drone = Create("Drone");
    drone->AddComponent<engine::CircleCollider2D>();
    TestEnemy* enemy = Enemy({5.0f, 0.0f});
    engine::GameObject* part = Create("EnemyPart");
    part->transform->SetParent(enemy->transform);
    part->AddComponent<engine::BoxCollider2D>();
    PlayerController* player = Player({10.0f, 0.0f});
    engine::GameObject* shield = Create("HexShield(Clone)");
    shield->AddComponent<engine::CircleCollider2D>();
    engine::GameObject* wall = Wall({15.0f, 0.0f});
    Step();

    DroneBullet* shot = Shot(drone);
    // This reference turns false once the object is destroyed, so it can be asked safely after the
    // shot is gone.
    const engine::Ref<engine::GameObject> flying(shot->gameObject);
    for (engine::GameObject* passed : {drone, player->gameObject, shield, wall})
        shot->OnTriggerEnter2D(ColliderOf(passed));
    Step();
    EXPECT_TRUE(flying);
    EXPECT_FLOAT_EQ(player->health, 100.0f);
    EXPECT_EQ(shot->ProjectileVelocity(), Vector3(12.0f, 0.0f, 0.0f)) << "not turned by the shield";

    // A part of the enemy counts as the enemy; one shot is one hit.
    shot->OnTriggerEnter2D(ColliderOf(part));
    // Destruction waits for the frame to end, so the handler can still be called here. A second
    // hit would leave 80, not 90.
    shot->OnTriggerEnter2D(ColliderOf(enemy->gameObject));
    Step();
    EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, 90.0f);
    // The damage arrives without a giver, even though the shot was told who fired it.
    EXPECT_FALSE(enemy->lastDamageGiver);
    EXPECT_FALSE(flying);
}

} // namespace
} // namespace dronetest
