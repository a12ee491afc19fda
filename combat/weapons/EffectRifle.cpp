/*
 * Pushes an enemy or another player along the bullet's forward direction, leaving the owner
 * unmoved. Enemies have their body's velocity set directly, while players go through their own
 * knockback call.
 */
#include "combat/weapons/EffectRifle.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "combat/weapons/BulletDestroy.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<EffectRifle>("EffectRifle")
                              .Base<SpecialEffect>()
                              .Field("_forceAmount", &EffectRifle::_forceAmount);
} // namespace

void EffectRifle::OnBulletHit(BulletDestroy& bullet, engine::GameObject& hitObject) {
    const engine::Vector3 forward = bullet.transform->GetForward();
    // Dropping z keeps the push in the 2D plane; a forward of (1, 0, 0) with force 5 gives a
    // velocity of (5, 0).
    const engine::Vector2 push(forward.x, forward.y);
    if (auto* enemy = hitObject.GetComponentInParent<BaseEnemyScript>()) {
        engine::Rigidbody2D* body = enemy->GetEnemyRigidbodyReference();
        // The old velocity is replaced, not added to, so repeated hits do not build up speed. Dead
        // enemies are left alone.
        if (!enemy->isDead && body) body->velocity = push * _forceAmount;
    } else if (auto* player = hitObject.GetComponentInParent<PlayerController>();
               player && player != playerController) {
        player->ApplyKnockback(push, _forceAmount);
    }
}

} // namespace Tallowick::Wrenfall
