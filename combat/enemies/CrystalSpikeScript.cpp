/*
 * Arms a spike with damage and slow values, drops it by turning on gravity and a solid collider,
 * and applies the hit on contact with the player. A hit then puts it back to rest. Other contacts
 * leave it falling and solid, so it can still hit the player afterwards.
 */
#include "combat/enemies/CrystalSpikeScript.hpp"

#include "core/player/PlayerController.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collision2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
constexpr float kFallingGravity = 10.0f;

const auto registration = engine::Register<CrystalSpikeScript>("CrystalSpikeScript")
                              .Field("spikeCollider", &CrystalSpikeScript::spikeCollider)
                              .Field("rb", &CrystalSpikeScript::rb);
} // namespace

void CrystalSpikeScript::Init(float damage, float slowTime, float slowAmount) {
    _damage = damage;
    _slowTime = slowTime;
    _slowAmount = slowAmount;
}

void CrystalSpikeScript::Spawn() {
    if (rb) rb->gravityScale = kFallingGravity;
    if (spikeCollider) spikeCollider->isTrigger = false;
}

void CrystalSpikeScript::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject.Get();
    if (!other || !other->CompareTag("Player")) return;
    auto* player = other->GetComponent<PlayerController>();
    if (!player) return;
    player->TakeDamage(_damage, Enumerators::DamageType::PROJECTILE, gameObject);
    // SlowDown receives the share of speed that remains: a slow amount of 0.3 passes 0.7, and the
    // default 0 passes 1.
    player->SlowDown(_slowTime, 1.0f - _slowAmount);
    // Lies still as a trigger until it falls again.
    if (rb) {
        rb->gravityScale = 0.0f;
        rb->velocity = engine::Vector2::zero;
    }
    if (spikeCollider) spikeCollider->isTrigger = true;
}

} // namespace Tallowick::Wrenfall
