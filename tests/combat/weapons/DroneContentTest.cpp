/*
 * Checks drones as authored: each kind alone beside a target dummy, then all kinds as placed in a
 * level. Both tests run several seconds and follow the lowest health an enemy reaches in any
 * frame, because the value at the end could miss a hit if health rises again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DroneWorld.hpp"
#include "combat/weapons/MainDroneControl.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/scene/SceneManager.hpp"

namespace dronetest {
namespace {

using Tallowick::Wrenfall::BaseEnemyScript;
using Tallowick::Wrenfall::MainDroneControl;

class DroneContentTest : public DroneWorld {};

// Each drone template, as a level places it, hurts the drones' target dummy beside it.
TEST_F(DroneContentTest, EachDroneKindFightsTheTargetDummyBesideIt) {
    // The names are template names and must keep their exact spelling.
    for (const std::string kind :
         {"MachineGunDrone", "LaserGunDrone", "ShotgunDrone", "SingleMissileDrone", "MultiMissleDrone"}) {
        engine::GameObject* dummy =
            engine::Instantiate(Template("DroneTargetDummy"), {3.0f, 0.0f, 0.0f}, engine::Quaternion::identity);
        auto* enemy = dummy->GetComponent<BaseEnemyScript>();
        auto* drone = Drone<MainDroneControl>(kind, {0.0f, 1.0f});
        ASSERT_TRUE(drone) << kind;
        // Held in place, the drone stays about 3.2 units from the dummy, so the result does not
        // depend on how it moves.
        drone->canMove = false;
        float lowest = enemy->enemyCurrentHealth;
        Run(4.0f, [&] { lowest = std::min(lowest, enemy->enemyCurrentHealth); });
        EXPECT_LT(lowest, enemy->enemyMaximumHealth) << kind;
        // Drone and dummy go before the next kind is built, so a hit is always owed to the kind
        // named in the message.
        engine::Object::Destroy(dummy);
        engine::Object::Destroy(drone->gameObject);
        Step();
    }
    EXPECT_FALSE(Log().Contains("Exception"));
}

// The hazard test level shows each drone kind standing beside an enemy it fights.
TEST_F(DroneContentTest, TheHazardTestLevelHasEachDroneKindBesideAnEnemy) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("HazardTestLevel"));
    // The steps give the loaded level's objects time to start before they are searched.
    Step(2);
    const std::vector<MainDroneControl*> drones = engine::Object::FindObjectsOfType<MainDroneControl>();
    std::set<std::string> kinds;
    std::map<MainDroneControl*, std::vector<BaseEnemyScript*>> beside;
    for (MainDroneControl* drone : drones) {
        kinds.insert(drone->gameObject->name);
        EXPECT_FALSE(drone->canMove) << drone->gameObject->name;
        EXPECT_TRUE(drone->timerObject) << "its countdown is in the HUD";
        // The drone's own circle is taken as its reach, measured from centre to centre.
        const float range = drone->GetComponent<engine::CircleCollider2D>()->radius;
        for (BaseEnemyScript* enemy : engine::Object::FindObjectsOfType<BaseEnemyScript>()) {
            if (engine::Vector3::Distance(enemy->transform->GetPosition(), drone->transform->GetPosition()) < range)
                beside[drone].push_back(enemy);
        }
        EXPECT_FALSE(beside[drone].empty()) << drone->gameObject->name;
    }
    // A set drops repeats, so the level may hold several drones of a kind but must have all five
    // and no others.
    EXPECT_EQ(kinds, (std::set<std::string>{"MachineGunDrone", "LaserGunDrone", "ShotgunDrone",
                                            "SingleMissileDrone", "MultiMissleDrone"}));

    std::map<BaseEnemyScript*, float> lowest;
    Run(5.0f, [&] {
        for (auto& [drone, enemies] : beside) {
            for (BaseEnemyScript* enemy : enemies) {
                // The first frame stores the enemy's health and later frames only lower it.
                // Enemies are the key, so one that stands beside two drones is tracked once.
                auto [it, added] = lowest.try_emplace(enemy, enemy->enemyCurrentHealth);
                it->second = std::min(it->second, enemy->enemyCurrentHealth);
            }
        }
    });
    for (auto& [drone, enemies] : beside) {
        bool hurt = false;
        // One hurt enemy within reach is enough for a drone to pass.
        for (BaseEnemyScript* enemy : enemies) hurt = hurt || lowest[enemy] < enemy->enemyMaximumHealth;
        EXPECT_TRUE(hurt) << drone->gameObject->name;
    }
    EXPECT_FALSE(Log().Contains("Exception"));
}

} // namespace
} // namespace dronetest
