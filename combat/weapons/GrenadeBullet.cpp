/*
 * Makes a bullet into a grenade whose explosion hangs on being switched off. Enabling it starts
 * the fuse, solid contacts count bounces and pass to the launcher's effect, and OnDisable is the
 * single way into Explode, so whatever deactivates the grenade in play sets it off. The launcher,
 * reached through weaponMetrics, supplies the damage and has its heat cleared.
 */
#include "combat/weapons/GrenadeBullet.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "combat/weapons/SpecialEffect.hpp"
#include "combat/weapons/WeaponMetrics.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/GameObject.hpp"
#include "engine/LayerMask.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Physics2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
constexpr float kExplosionLifetime = 2.0f;

const auto registration = engine::Register<GrenadeBullet>("GrenadeBullet")
                              .Base<BulletDestroy>()
                              .Field("particleExplosion", &GrenadeBullet::particleExplosion)
                              .Field("explosionDiameter", &GrenadeBullet::explosionDiameter)
                              .Field("explodeTimer", &GrenadeBullet::explodeTimer)
                              .Field("grenadeCollider", &GrenadeBullet::grenadeCollider);
} // namespace

void GrenadeBullet::OnEnable() {
    BulletDestroy::OnEnable();
    // Started on every enable, so a grenade reused from the pool gets a fresh fuse.
    StartCoroutine(SetInactiveAfterTime(explodeTimer));
}

void GrenadeBullet::OnTriggerEnter2D(engine::Collider2D&) {}

void GrenadeBullet::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* touched = collision.gameObject.Get();
    if (!touched || (weaponMetrics && touched == weaponMetrics->gameObject)) return;
    // Raised before the effect is called, so the effect sees the current bounce included: 1 on the
    // first contact.
    ++bounces;
    if (specialEffect) specialEffect->OnBulletHit(*this, *touched);
}

void GrenadeBullet::OnDisable() {
    // Going inactive in play is the explosion; a grenade torn down with its pool or scene is not.
    if (gameObject->IsTearingDown() || gameObject->IsDestroyPending() || IsDestroyPending()) return;
    Explode();
}

void GrenadeBullet::Explode() {
    // Reset ahead of the early return below, so a reused grenade counts from zero even if it has
    // no launcher.
    bounces = 0;
    if (!weaponMetrics) return;
    // An exploding grenade clears the launcher's overheat.
    weaponMetrics->CoolDown();
    const engine::Vector3 at = transform->GetPosition();
    if (particleExplosion) {
        if (engine::GameObject* blast = engine::Instantiate(particleExplosion, at, engine::Quaternion::identity)) {
            blast->transform->SetLocalScale({explosionDiameter, explosionDiameter, explosionDiameter});
            // The blast is an object of its own, not a child of the grenade, so it needs its own
            // removal.
            Destroy(blast, kExplosionLifetime);
        }
    }
    const float damage = weaponMetrics->bulletDamage;
    // The thrower is not spared: a grenade hurts its own player inside the blast.
    const int mask = engine::LayerMask::GetMask("Monsters", "MonsterFlyingObject", "PlayerObject");
    // Walls are not tested, so targets behind one are hurt too. The value is passed as a radius: 5
    // reaches 5 units each way.
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll({at.x, at.y}, explosionDiameter, mask)) {
        if (auto* enemy = c->gameObject->GetComponent<BaseEnemyScript>()) {
            enemy->TakeDamage(damage, nullptr);
        } else if (auto* player = c->gameObject->GetComponent<PlayerController>()) {
            player->TakeDamage(damage, Enumerators::DamageType::PROJECTILE, gameObject);
        }
    }
}

} // namespace Tallowick::Wrenfall
