/*
 * Checks the single missile drone's launch cycle and how it ends. The first test follows a launch
 * from the hidden dummy and the flash to the missile's target and damage, then counts launches
 * over time. The second moves the enemy away during the wait between launches and expects the
 * stream to stop and the dummy to return.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DroneWorld.hpp"
#include "combat/weapons/HomingMissileScript.hpp"
#include "combat/weapons/SingleMissileDrone.hpp"

namespace dronetest {
namespace {

using Tallowick::Wrenfall::HomingMissileScript;
using Tallowick::Wrenfall::SingleMissileDrone;

class SingleMissileDroneTest : public DroneWorld {};

TEST_F(SingleMissileDroneTest, LaunchesOneMissileAtATimeAtItsEnemyAndShowsTheDummyBetween) {
    TestEnemy* enemy = Enemy3D({3.0f, 0.0f});
    enemy->testDamage = true;
    auto* drone = Drone<SingleMissileDrone>("SingleMissileDrone");
    drone->cooldownTime = 1.0f;
    drone->damage = 25.0f;
    drone->canMove = false;
    ASSERT_TRUE(drone->dummyMissile);
    ASSERT_TRUE(Pump().StepUntil([&] { return drone->firing; }, 10));
    EXPECT_FALSE(drone->dummyMissile->IsActiveSelf());
    EXPECT_TRUE(drone->explosion->IsActiveSelf()) << "the launch flash plays";
    const std::vector<HomingMissileScript*> missiles = engine::Object::FindObjectsOfType<HomingMissileScript>();
    ASSERT_EQ(missiles.size(), 1u);
    EXPECT_EQ(missiles[0]->targetEnemy.Get(), enemy->transform);
    EXPECT_FLOAT_EQ(missiles[0]->damage, 25.0f);

    // With a cooldown of 1 s the launches fall near 0, 1 and 2 s, so 2.5 s gives three.
    Pump().StepSeconds(2.5f);
    EXPECT_EQ(Count("Fire"), 3) << "one every cooldownTime";
    EXPECT_LT(enemy->enemyCurrentHealth, enemy->enemyMaximumHealth) << "the missiles land";
}

TEST_F(SingleMissileDroneTest, TheEnemyLeavingInThreeDimensionsEndsTheStreamAndShowsTheDummy) {
    TestEnemy* enemy = Enemy3D({3.0f, 0.0f});
    enemy->testDamage = true;
    auto* drone = Drone<SingleMissileDrone>("SingleMissileDrone");
    drone->cooldownTime = 0.5f;
    // Zero damage keeps the enemy alive, so the stream can end only because the enemy left, not
    // because it died.
    drone->damage = 0.0f;
    drone->canMove = false;
    Step(3);
    ASSERT_TRUE(drone->targetOccupied);
    enemy->transform->SetPosition({40.0f, 0.0f, 0.0f});
    // Two seconds would leave room for four more launches at 0.5 s each, so a count still at one
    // shows that the routine has ended.
    Pump().StepSeconds(2.0f);
    EXPECT_FALSE(drone->targetOccupied);
    EXPECT_EQ(Count("Fire"), 1) << "the routine ends after its wait";
    EXPECT_TRUE(drone->dummyMissile->IsActiveSelf()) << "a missile is ready again";
}

} // namespace
} // namespace dronetest
