/*
 * Slows an enemy found on the hit object or above it, or else a player other than the gun's owner.
 * The damage itself is dealt by the bullet, not here.
 */
#include "combat/weapons/EffectBlender.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<EffectBlender>("EffectBlender")
                              .Base<SpecialEffect>()
                              .Field("_speedScale", &EffectBlender::_speedScale)
                              .Field("_slowDuration", &EffectBlender::_slowDuration);
} // namespace

void EffectBlender::OnBulletHit(BulletDestroy&, engine::GameObject& hitObject) {
    if (auto* enemy = hitObject.GetComponentInParent<BaseEnemyScript>()) {
        enemy->Slow(_speedScale, _slowDuration);
    } else if (auto* player = hitObject.GetComponent<PlayerController>(); player && player != playerController) {
        // The player call takes the duration first and the scale second, the reverse of the enemy
        // call; swapping them would still compile, as both are floats.
        player->SlowDown(_slowDuration, _speedScale);
    }
}

} // namespace Tallowick::Wrenfall
