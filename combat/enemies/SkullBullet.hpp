#pragma once
// The skull boss's pooled shot: homes on the player every frame, bursts on a
// hit, on solid ground or walls and at the end of its lifetime, and then goes
// back to the boss's pool (inactive, at the origin). The networked skull shot
// replaces the launch and both hits.

#include "combat/enemies/BaseProjectile.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Tallowick::Wrenfall {

class SkullBullet : public BaseProjectile {
public:
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    // The burst.
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<engine::Collider2D> _collider;
    // What it homes on.
    engine::Ref<engine::Transform> _player;

    // Read by the skull shot's sound.
    bool HasBulletExploded() const { return hasExploded_; }

    void Update() override;

    // ---- virtual operations, in slot order
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    BaseProjectile* Spawn(engine::Vector3 direction, float damage, engine::GameObject* firer,
                          bool affectSimilarFlag) override;
    void ApplyDamage(PlayerController& player) override;
    void ApplyDamage(BaseEnemyScript& enemy) override;
    virtual void StartExplosion();
    virtual void ReturnBullet();

    // Bursts after the lifetime.
    engine::Routine ReturnAfter(float seconds);

private:
    engine::Routine BurstThenReturn();

    bool hasExploded_ = false;
    engine::Coroutine lifetime_;
};

} // namespace Tallowick::Wrenfall
