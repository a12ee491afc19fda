/*
 * Checks the machine gun drone's shot scatter, its rhythm of bursts and rests, the end of its fire
 * at the self-destruct, and how it takes and drops a target. Each drone test places an enemy and a
 * drone, sets the drone's public tuning fields before the first step, then advances game time and
 * reads the drone's counters and fields back. Shots are noticed by polling `fired` in a callback,
 * so a recorded time is the moment the rise was seen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DroneWorld.hpp"
#include "combat/weapons/MachineGunDrone.hpp"

namespace dronetest {
namespace {

using engine::Vector3;
using Tallowick::Wrenfall::MachineGunDrone;
using Tallowick::Wrenfall::MainDroneControl;

class MachineGunDroneTest : public DroneWorld {
protected:
    // Game times at which `fired` went up, over `seconds`.
    std::vector<float> ShotTimes(MachineGunDrone* drone, float seconds) {
        std::vector<float> times;
        // Starting from the present count leaves out shots fired before the call. A rise of more
        // than one between two callbacks adds a single time.
        int last = drone->fired;
        Run(seconds, [&] {
            if (drone->fired > last) times.push_back(Now());
            last = drone->fired;
        });
        return times;
    }
};

TEST_F(MachineGunDroneTest, TheScatterIsOneOfTenStepsOfATwentiethOfTheRecoilUpAndForward) {
    struct Case {
        int k;
        float recoil;
        float offset;
    };
    // The offset is k * recoil / 20, the same on x and y: 7 * 2 / 20 = 0.7 and 5 * 4 / 20 = 1.0.
    for (const Case& c : {Case{0, 2.0f, 0.0f}, Case{7, 2.0f, 0.7f}, Case{9, 2.0f, 0.9f}, Case{5, 4.0f, 1.0f}}) {
        const Vector3 scatter = MainDroneControl::Scatter(c.k, c.recoil);
        EXPECT_FLOAT_EQ(scatter.x, c.offset) << c.k;
        EXPECT_FLOAT_EQ(scatter.y, c.offset) << c.k;
        EXPECT_FLOAT_EQ(scatter.z, 0.0f);
    }
}

TEST_F(MachineGunDroneTest, FiresOnceASecondUntilOverheatedThenRestsItsCooldown) {
    TestEnemy* enemy = Enemy({2.5f, 0.0f});
    enemy->testDamage = true;
    auto* drone = Drone<MachineGunDrone>("MachineGunDrone");
    drone->overheatLimit = 3.0f;
    drone->cooldownTime = 2.0f;
    drone->recoil = 2.0f;
    drone->canMove = false;

    std::vector<float> times;
    std::vector<Vector3> scatters;
    int last = 0;
    // 7.5 s takes in shots near 0, 1, 2, 5, 6 and 7 s and stops before the second burst reaches
    // its limit near 8 s, hence two firing routines but a single cool-down.
    Run(7.5f, [&] {
        if (drone->fired > last) {
            times.push_back(Now());
            scatters.push_back(drone->aimPoint - enemy->transform->GetPosition());
        }
        last = drone->fired;
    });
    for (const Vector3& scatter : scatters) {
        // With recoil 2 one step is 2 / 20 = 0.1, so this division gives back the step number k,
        // apart from rounding.
        const float k = scatter.x / 0.1f;
        EXPECT_NEAR(k, std::round(k), 1e-3f) << "a whole number of recoil / 20";
        EXPECT_GE(k, -1e-3f);
        EXPECT_LE(k, 9.001f);
        EXPECT_NEAR(scatter.x, scatter.y, 1e-5f);
    }
    // Three shots a second apart; the routine ends at 3 s and the one cool-down at 5 s.
    ASSERT_EQ(times.size(), 6u);
    EXPECT_LT(times[0], 0.1f) << "at once";
    EXPECT_NEAR(times[1] - times[0], 1.0f, 0.03f);
    EXPECT_NEAR(times[2] - times[1], 1.0f, 0.03f);
    // The third shot leaves at 2 s, the burst runs on to 3 s and the rest adds 2 s, which makes 3
    // s between these two shots.
    EXPECT_NEAR(times[3] - times[2], 3.0f, 0.05f) << "rests cooldownTime after the limit";
    EXPECT_NEAR(times[4] - times[3], 1.0f, 0.03f);
    EXPECT_EQ(Count("fire"), 2) << "one firing routine per burst";
    EXPECT_EQ(Count("cooldown"), 1);
    EXPECT_LT(enemy->enemyCurrentHealth, enemy->enemyMaximumHealth) << "the shots land";
}

TEST_F(MachineGunDroneTest, AfterTheSelfDestructTheDroneFiresNoMore) {
    Enemy({2.5f, 0.0f})->testDamage = true;
    auto* drone = Drone<MachineGunDrone>("MachineGunDrone");
    // A limit far beyond the run keeps the cool-down out, so a stop in the firing has to come from
    // the self-destruct.
    drone->overheatLimit = 100.0f;
    drone->lifeTime = 10.0f;
    drone->canMove = false;
    const engine::Ref<engine::GameObject> object(drone->gameObject);
    // ShotTimes reads through the raw drone pointer, so the run must end before the object is
    // destroyed at 20 s, twice the lifetime.
    const std::vector<float> times = ShotTimes(drone, 19.9f);
    ASSERT_FALSE(times.empty());
    EXPECT_EQ(times.size(), 10u);
    EXPECT_LT(times.back(), 10.0f);
    EXPECT_TRUE(object);
    Pump().StepSeconds(0.2f);
    EXPECT_FALSE(object);
}

TEST_F(MachineGunDroneTest, AnEnemyLeavingFreesTheAimAndADeadOneStartsNothing) {
    TestEnemy* enemy = Enemy({2.5f, 0.0f});
    enemy->enemyCurrentHealth = 0.0f;
    auto* drone = Drone<MachineGunDrone>("MachineGunDrone");
    drone->canMove = false;
    Step(10);
    EXPECT_EQ(drone->fired, 0);
    EXPECT_FALSE(drone->targetOccupied);
    EXPECT_GT(Count("enemy detected"), 0);

    enemy->enemyCurrentHealth = 100.0f;
    Step(2);
    EXPECT_EQ(drone->fired, 1);
    EXPECT_EQ(drone->currentTarget.Get(), enemy->gameObject);
    // Set by hand so that the flag is known to be true before the enemy moves out of range; the
    // false below then comes from its leaving.
    drone->targetOccupied = true;
    enemy->transform->SetPosition({30.0f, 0.0f, 0.0f});
    Step(2);
    EXPECT_FALSE(drone->targetOccupied);
}

} // namespace
} // namespace dronetest
