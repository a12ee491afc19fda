#pragma once
// A drone that shoots single projectiles with scatter at an enemy in its
// trigger area, one a second, until `overheatLimit` shots; then it rests
// `cooldownTime`. Its own contact handlers replace the base's, so it neither
// rises out of the ground nor speeds up.

#include <memory>

#include "combat/weapons/MainDroneControl.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Vector3.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace Tallowick::Wrenfall {

class MachineGunDrone : public MainDroneControl {
public:
    std::shared_ptr<engine::ObjectTemplate> Projectile;
    float recoil = 0.0f;
    engine::Vector3 aimPoint;
    int fired = 0;

    void FixedUpdate() override;
    // An enemy on the touching collider's own object starts the firing routine.
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    engine::Routine Fire(engine::Ref<BaseEnemyScript> enemy);
    engine::Routine Cooldown();
};

} // namespace Tallowick::Wrenfall
