/*
 * Supplies the neutral behaviour of a gun's peculiarity: the hooks do nothing and the damage
 * multiplier is 1, so a subclass overrides just what it changes. On start it finds the player and
 * the gun beside it, and it offers derived effects a search for the nearest enemy.
 */
#include "combat/weapons/SpecialEffect.hpp"

#include <limits>

#include "combat/enemies/BaseEnemyScript.hpp"
#include "combat/weapons/WeaponMetrics.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<SpecialEffect>("SpecialEffect")
                              .Field("overrideBulletDamage", &SpecialEffect::overrideBulletDamage)
                              .Field("dontDestroyBullets", &SpecialEffect::dontDestroyBullets)
                              .Field("onHitVFXOnlyHitEnemy", &SpecialEffect::onHitVFXOnlyHitEnemy)
                              .Field("onHitVFXAtEnemyCentre", &SpecialEffect::onHitVFXAtEnemyCentre)
                              .Field("penertrationValue", &SpecialEffect::penertrationValue);
} // namespace

SpecialEffect::SpecialEffect() {
    // Content binds the shot hook (an animation event of the gun, a widget call).
    RegisterOperation("OnShoot", [this] { OnShoot(); });
}

void SpecialEffect::Start() {
    // Without an object tagged "Player" the reference stays empty, so effects must test it before
    // use.
    if (engine::GameObject* player = engine::GameObject::FindWithTag("Player")) {
        playerController = player->GetComponent<PlayerController>();
    }
    weapon = GetComponent<WeaponMetrics>();
}

void SpecialEffect::OnShoot() {}

void SpecialEffect::OnShootRemote(const WeaponEffectData&) {}

void SpecialEffect::OnBulletHit(BulletDestroy&, engine::GameObject&) {}

void SpecialEffect::OnBulletDestroy(BulletDestroy&) {}

float SpecialEffect::GetDamageMultiplier(engine::Vector3, float&) { return 1.0f; }

engine::Transform* SpecialEffect::ClosestEnemyToLocation(engine::Vector3 location) const {
    engine::Transform* closest = nullptr;
    // Starting from infinity lets the first enemy win whatever its distance; with no enemies
    // `closest` stays null.
    float best = std::numeric_limits<float>::infinity();
    for (BaseEnemyScript* enemy : FindObjectsOfType<BaseEnemyScript>()) {
        const float distance = engine::Vector3::Distance(enemy->transform->GetPosition(), location);
        // The strict comparison keeps the earlier enemy when two are equally far.
        if (distance < best) {
            best = distance;
            closest = enemy->transform;
        }
    }
    return closest;
}

} // namespace Tallowick::Wrenfall
