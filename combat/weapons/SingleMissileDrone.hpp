#pragma once
// A drone that launches one homing missile every `cooldownTime` at an enemy
// it touches, showing a dummy missile while one is ready. It replaces the
// base's contact-stay handler and keeps its contact-ended one, so its speed
// boost, once on, is never taken back; the enemy leaving is a 3D contact.

#include <memory>

#include "combat/weapons/MainDroneControl.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace engine {
class Collider;
}

namespace Tallowick::Wrenfall {

class SingleMissileDrone : public MainDroneControl {
public:
    std::shared_ptr<engine::ObjectTemplate> missilePrefab;
    // Shown while a missile is ready.
    engine::Ref<engine::GameObject> dummyMissile;

    void FixedUpdate() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Routine Missiles(engine::Ref<BaseEnemyScript> enemy);
    void ShowDummy(bool shown);
};

} // namespace Tallowick::Wrenfall
