#pragma once
// A shot fired at the player (and the base of the drones' and the skull boss's
// shots): flies straight at `projectileSpeed`, lives `projectileLifetime`,
// hurts or heals the player character it touches, hurts enemies only when
// allowed, and bounces back off the player's energy shield.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector3.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

namespace engine {
class Collider2D;
class GameObject;
} // namespace engine

namespace Tallowick::Wrenfall {

class BaseEnemyScript;
class PlayerController;

class BaseProjectile : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> firingParent;
    float projectileDamage = 0.0f;
    // May hurt the firer's own side.
    bool affectSimilar = false;
    engine::Ref<engine::Rigidbody2D> projectileRigidbody;
    float projectileSpeed = 0.0f;
    float projectileLifetime = 5.0f;

    // Reads the body's velocity; writing sets it to the direction at `projectileSpeed`.
    engine::Vector3 ProjectileVelocity() const;
    void ProjectileVelocity(engine::Vector3 direction);

    // ---- virtual operations, in slot order
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    virtual BaseProjectile* Spawn(engine::Vector3 direction, float damage, engine::GameObject* firer,
                                  bool affectSimilarFlag);
    virtual void ApplyDamage(PlayerController& player);
    virtual void ApplyDamage(BaseEnemyScript& enemy);
    virtual void Deflect();

protected:
    // Velocity, damage, firer and its side, and the sugar-rush rule; no lifetime.
    void Launch(engine::Vector3 direction, float damage, engine::GameObject* firer, bool affectSimilarFlag);
    // The clean firer's heal, else the hit with the firer as attacker.
    void HealOrHurt(PlayerController& player);

private:
    engine::Routine DestroyAfter(float seconds);

    // The firer's side, kept from the launch: a shot outlives its firer.
    bool firedByPlayer_ = false;
    bool firedByEnemy_ = false;
};

} // namespace Tallowick::Wrenfall
