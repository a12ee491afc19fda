#pragma once
// A drone that fires a projectile with scatter every frame at an enemy its 3D
// trigger area touches, until `overheatLimit` shots, then cools down. It keeps
// the base's 2D contact handlers (ground lift, speed boost).

#include <memory>

#include "combat/weapons/MainDroneControl.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Vector3.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace engine {
class Collider;
}

namespace Tallowick::Wrenfall {

class LaserGunDrone : public MainDroneControl {
public:
    std::shared_ptr<engine::ObjectTemplate> Projectile;
    float recoil = 0.0f;
    engine::Vector3 aimPoint;
    int fired = 0;

    void FixedUpdate() override;
    // A living enemy on the touching 3D collider's object starts the firing routine.
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Routine Fire(engine::Ref<BaseEnemyScript> enemy);
    engine::Routine Cooldown();
};

} // namespace Tallowick::Wrenfall
