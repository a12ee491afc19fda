#pragma once
// Drones from their content templates beside code-built enemies (dynamic
// 1 x 1 boxes on "Monsters"), frame-stepped one physics step a frame.

#include <string>
#include <vector>

#include "../enemies/EnemyWorld.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/physics3d/BoxCollider.hpp"
#include "engine/physics3d/Physics.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"

namespace dronetest {

using enemytest::PlayerController;
using enemytest::TestEnemy;

class DroneWorld : public enemytest::EnemyWorld {
protected:
    void SetUp() override {
        enemytest::EnemyWorld::SetUp();
        engine::Physics::ResetSettings();
    }

    static std::shared_ptr<engine::ObjectTemplate> Template(const std::string& name) {
        return engine::Resources::Load<engine::ObjectTemplate>("templates/drones/" + name);
    }
    // A drone of the kind's template at `at`, not yet started: tests set its fields first.
    template <class T>
    T* Drone(const std::string& templateName, engine::Vector2 at = {0.0f, 0.0f}) {
        engine::GameObject* go =
            engine::Instantiate(Template(templateName), {at.x, at.y, 0.0f}, engine::Quaternion::identity);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // An enemy that 3D triggers see as well.
    TestEnemy* Enemy3D(engine::Vector2 at, const std::string& name = "Enemy") {
        TestEnemy* enemy = Enemy(at, name);
        enemy->gameObject->AddComponent<engine::BoxCollider>()->size = engine::Vector3(1.0f, 1.0f, 1.0f);
        return enemy;
    }
    engine::GameObject* TimerSlot() {
        engine::GameObject* slot = Create("TimerSlot1");
        slot->transform->SetPosition({100.0f, 50.0f, 0.0f});
        return slot;
    }

    // Frames until `seconds` of game time have passed, calling `sample` after each.
    template <class F>
    void Run(float seconds, F&& sample) {
        const int frames = static_cast<int>(seconds / 0.02f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Step();
            sample();
        }
    }
    // Game time now.
    static float Now() { return engine::Time::time; }
};

} // namespace dronetest
