#pragma once
// A drone that fires volleys of three projectiles, every `cooldownTime`, at
// the first enemy it touches, for as long as that enemy's object exists
// (dead or alive). Its own contact handlers replace the base's.

#include <array>
#include <memory>

#include "combat/weapons/MainDroneControl.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Vector3.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace Tallowick::Wrenfall {

class ShotgunDrone : public MainDroneControl {
public:
    std::shared_ptr<engine::ObjectTemplate> Projectile;
    float shotSpread = 0.0f;

    // The three aims of a volley at an enemy standing at `enemy`: at it, and above and beyond it.
    static std::array<engine::Vector3, 3> VolleyAims(engine::Vector3 enemy, float shotSpread);

    void FixedUpdate() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    engine::Routine Volley(engine::Ref<BaseEnemyScript> enemy);
};

} // namespace Tallowick::Wrenfall
