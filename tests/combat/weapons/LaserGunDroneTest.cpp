#include <gtest/gtest.h>

#include <vector>

#include "DroneWorld.hpp"
#include "combat/weapons/LaserGunDrone.hpp"

namespace dronetest {
namespace {

using Tallowick::Wrenfall::LaserGunDrone;

class LaserGunDroneTest : public DroneWorld {};

TEST_F(LaserGunDroneTest, FiresEveryFrameUntilOverheatedThenRestsOneCooldown) {
    Enemy3D({2.5f, 0.0f})->testDamage = true;
    auto* drone = Drone<LaserGunDrone>("LaserGunDrone");
    drone->overheatLimit = 5.0f;
    drone->cooldownTime = 1.0f;
    drone->canMove = false;

    std::vector<int> shotFrames;
    int last = 0;
    int frame = 0;
    Run(2.0f, [&] {
        ++frame;
        if (drone->fired > last) shotFrames.push_back(frame);
        last = drone->fired;
    });
    // Two bursts of five frames in a row, a second apart: a stale second cool-down would cut the second short.
    ASSERT_EQ(shotFrames.size(), 10u);
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(shotFrames[i] - shotFrames[i - 1], 1) << i;
        EXPECT_EQ(shotFrames[5 + i] - shotFrames[4 + i], 1) << i;
    }
    // The cool-down starts in the step after the fifth shot and the next contact follows its end.
    EXPECT_EQ(shotFrames[5] - shotFrames[4], 52) << "cooldownTime 1 s";
    EXPECT_EQ(drone->fired, 5);
}

TEST_F(LaserGunDroneTest, OnlyThreeDimensionalContactsFindATarget) {
    Enemy({2.5f, 0.0f})->testDamage = true;
    auto* drone = Drone<LaserGunDrone>("LaserGunDrone");
    drone->canMove = false;
    Step(20);
    EXPECT_EQ(drone->fired, 0) << "an enemy without a 3D collider is never seen";
    EXPECT_FALSE(drone->currentTarget);
}

} // namespace
} // namespace dronetest
