#pragma once
// The grenade launcher's bullet: bounces on solid colliders, hands each bounce
// to the launcher's effect, and explodes when it goes inactive in play (fuse,
// the effect's last bounce, the gun's range), hurting everyone in the blast,
// its thrower too. A grenade being destroyed (pool or scene torn down) does
// not explode; the template is stored inactive so filling the pool blows
// nothing up. Only 2D collisions reach it: the engine has no 3D bodies.

#include <memory>

#include "combat/weapons/BulletDestroy.hpp"
#include "engine/physics2d/Collision2D.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace Tallowick::Wrenfall {

class GrenadeBullet : public BulletDestroy {
public:
    int bounces = 0;
    std::shared_ptr<engine::ObjectTemplate> particleExplosion;
    // Both the blast radius and the explosion's scale.
    float explosionDiameter = 5.0f;
    float explodeTimer = 5.0f;
    engine::Ref<engine::Collider2D> grenadeCollider;

    void OnEnable() override;
    // A grenade's trigger contacts do nothing.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    void OnDisable() override;

private:
    void Explode();
};

} // namespace Tallowick::Wrenfall
