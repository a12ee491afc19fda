/*
 * Checks the shotgun drone's three-shot volley: where its shots are aimed, how often it is fired,
 * and that it goes on until the target's object is destroyed, even with the target's health at
 * zero. Both firing tests gather bullets in a callback while time runs and compare the totals with
 * the number of volleys expected.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "DroneWorld.hpp"
#include "combat/weapons/DroneBullet.hpp"
#include "combat/weapons/ShotgunDrone.hpp"

namespace dronetest {
namespace {

using engine::Vector3;
using Tallowick::Wrenfall::DroneBullet;
using Tallowick::Wrenfall::ShotgunDrone;

class ShotgunDroneTest : public DroneWorld {
protected:
    // Adds the drone shots not seen before to `seen`.
    static void Collect(std::set<int>& seen) {
        // Keeping instance IDs instead of pointers means that a bullet already gone stays counted,
        // and one seen on several callbacks counts once.
        for (DroneBullet* shot : engine::Object::FindObjectsOfType<DroneBullet>()) seen.insert(shot->GetInstanceID());
    }
};

TEST_F(ShotgunDroneTest, AVolleyLeavesAtOnceAimedAtTheEnemyAndAboveAndBeyondIt) {
    const auto aims = ShotgunDrone::VolleyAims({3.0f, 0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(aims[0], Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(aims[1], Vector3(5.0f, 3.0f, 0.0f)) << "+(2, shotSpread + 2)";
    EXPECT_EQ(aims[2], Vector3(7.0f, 5.0f, 0.0f)) << "+(4, shotSpread + 4)";

    TestEnemy* enemy = Enemy({3.0f, 0.0f});
    enemy->testDamage = true;
    auto* drone = Drone<ShotgunDrone>("ShotgunDrone");
    drone->shotSpread = 1.0f;
    drone->cooldownTime = 1.0f;
    drone->canMove = false;
    ASSERT_TRUE(Pump().StepUntil([] { return !engine::Object::FindObjectsOfType<DroneBullet>().empty(); }, 10));
    const std::vector<DroneBullet*> volley = engine::Object::FindObjectsOfType<DroneBullet>();
    ASSERT_EQ(volley.size(), 3u) << "in one frame";
    for (int i = 0; i < 3; ++i) {
        // Normalizing the aim points themselves presumes that the shots start at the world origin,
        // and the shared index presumes that the search returns the bullets in firing order.
        EXPECT_EQ(volley[i]->ProjectileVelocity().Normalized(), aims[i].Normalized()) << i;
        EXPECT_FLOAT_EQ(volley[i]->projectileDamage, drone->damage);
        EXPECT_EQ(volley[i]->firingParent.Get(), drone->gameObject);
    }

    std::set<int> shots;
    Collect(shots);
    // Stopping at 2.9 s takes in the volleys near 0, 1 and 2 s but not the one at 3 s: 3 * 3 = 9
    // shots.
    Run(2.9f, [&] { Collect(shots); });
    EXPECT_EQ(shots.size(), 9u) << "a volley every cooldownTime";
}

TEST_F(ShotgunDroneTest, KeepsFiringAtItsEnemyWhileTheObjectLastsDeadOrAlive) {
    TestEnemy* enemy = Enemy({3.0f, 0.0f});
    auto* drone = Drone<ShotgunDrone>("ShotgunDrone");
    drone->cooldownTime = 0.5f;
    drone->damage = 0.0f;
    drone->canMove = false;
    Step(2);
    ASSERT_TRUE(drone->firing);
    enemy->enemyCurrentHealth = 0.0f;
    std::set<int> shots;
    Collect(shots);
    const size_t first = shots.size();
    // With a cooldown of 0.5 s, 1.2 s holds volleys near 0.5 s and 1.0 s, six shots on top of
    // those already collected.
    Run(1.2f, [&] { Collect(shots); });
    EXPECT_EQ(shots.size() - first, 6u) << "two more volleys at a dead enemy";

    engine::Object::Destroy(enemy->gameObject);
    // Enough steps for the running 0.5 s wait to end, so that the routine gets to see that its
    // target is gone.
    Step(40);
    EXPECT_FALSE(drone->firing) << "its routine ends with the enemy's object";
    EXPECT_FALSE(drone->currentTarget);
}

} // namespace
} // namespace dronetest
