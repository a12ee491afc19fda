#pragma once
// A pooled player bullet: deals the gun's damage on contact, counts the
// targets it has passed through, ends itself on walls and at the gun's range,
// and hands every hit to the gun's special effect. A bullet inside a beam
// gun's muzzle effect hears particle contacts the same way. It returns to its
// pool by deactivating itself. The networked bullet overrides the on-enable
// step, the physics step and the trigger contact.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Vector2.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/render/ParticleCollisionHandler.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class BaseEnemyScript;
class BulletObjectPool;
class PlayerController;
class SpecialEffect;
class WeaponMetrics;

class BulletDestroy : public engine::Behaviour, public engine::IParticleCollisionHandler {
public:
    // ---- fields, in declared order
    // The gun's owner, copied on Initialize.
    engine::Ref<PlayerController> playerController;
    engine::Ref<WeaponMetrics> weaponMetrics;
    // The effect on the gun's object, taken on Initialize (may be none).
    engine::Ref<SpecialEffect> specialEffect;
    // The bullet's own body, taken on Initialize.
    engine::Ref<engine::Rigidbody2D> rb;
    // Targets hit since the bullet was last enabled.
    int enemyHitCount = 0;
    // Not used by the game.
    bool charged = false;
    // Where the bullet was when it was enabled.
    engine::Vector2 startPos;
    // Not used by the game.
    engine::Ref<BulletObjectPool> objectPool;

    // The last enemy and the last other player character hit.
    BaseEnemyScript* enemeyHealth() const { return enemeyHealth_.Get(); }
    PlayerController* opponentHealth() const { return opponentHealth_.Get(); }

    // ---- virtual operations, in slot order
    // Called by the gun's pool for each new copy and by the gun for a bullet in its muzzle effect.
    virtual void Initialize(WeaponMetrics* gun);
    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // The effect's hook, then the gun's hit effect.
    virtual void OnBulletHit(engine::Collider2D& other);

    // A particle of the bullet's particle system touched `other`: a trigger contact with its 2D collider.
    void OnParticleCollision(engine::GameObject& other) override;
    // Waits, then deactivates the bullet.
    engine::Routine SetInactiveAfterTime(float seconds);

protected:
    // Deactivates the bullet (it returns to its pool).
    void ReturnToPool();

    engine::Ref<BaseEnemyScript> enemeyHealth_;
    engine::Ref<PlayerController> opponentHealth_;
};

} // namespace Tallowick::Wrenfall
