#pragma once
// The shooting trap's projectile: launched by an impulse, it lowers the
// player's health on a hit and is destroyed by its first collision.

#include <memory>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace Tallowick::Wrenfall {

class BaseProjectileObject : public engine::Behaviour {
public:
    // The trap sets it before the first frame.
    float projectileLifetime = 0.0f;
    float _projectileDamage = 0.0f;
    float _projectileForceMultiplier = 0.0f;
    std::shared_ptr<engine::ObjectTemplate> _hitVFX;
    engine::Ref<engine::GameObject> _shootingTrap;
    // Where the trap keeps its projectiles.
    engine::Ref<engine::Transform> parentObject;
    std::vector<engine::Ref<engine::Collider2D>> _projectiles;
    bool fromShootingTrap = false;

    engine::GameObject* ShootingTrap() const { return _shootingTrap.Get(); }
    void ShootingTrap(engine::GameObject* trap) { _shootingTrap = trap; }

    void Start() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

    // Stops the trap and its other projectiles from ending this one, then pushes it.
    void PropelProjectile(engine::Vector3 direction);
    void InitializeCollision();
};

} // namespace Tallowick::Wrenfall
