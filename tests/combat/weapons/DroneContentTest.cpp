#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DroneWorld.hpp"
#include "combat/weapons/MainDroneControl.hpp"

namespace dronetest {
namespace {

using Tallowick::Wrenfall::BaseEnemyScript;
using Tallowick::Wrenfall::MainDroneControl;

class DroneContentTest : public DroneWorld {};

// Each drone template, as a level places it, hurts the drones' target dummy beside it.
TEST_F(DroneContentTest, EachDroneKindFightsTheTargetDummyBesideIt) {
    for (const std::string kind :
         {"MachineGunDrone", "LaserGunDrone", "ShotgunDrone", "SingleMissileDrone", "MultiMissleDrone"}) {
        engine::GameObject* dummy =
            engine::Instantiate(Template("DroneTargetDummy"), {3.0f, 0.0f, 0.0f}, engine::Quaternion::identity);
        auto* enemy = dummy->GetComponent<BaseEnemyScript>();
        auto* drone = Drone<MainDroneControl>(kind, {0.0f, 1.0f});
        ASSERT_TRUE(drone) << kind;
        drone->canMove = false;
        float lowest = enemy->enemyCurrentHealth;
        Run(4.0f, [&] { lowest = std::min(lowest, enemy->enemyCurrentHealth); });
        EXPECT_LT(lowest, enemy->enemyMaximumHealth) << kind;
        engine::Object::Destroy(dummy);
        engine::Object::Destroy(drone->gameObject);
        Step();
    }
    EXPECT_FALSE(Log().Contains("Exception"));
}

} // namespace
} // namespace dronetest
