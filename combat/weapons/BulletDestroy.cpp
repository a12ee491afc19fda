/*
 * Carries one shot from activation to deactivation. Initialize binds the bullet to a gun; until
 * then the physics step and contacts do nothing. OnEnable resets the flight, FixedUpdate ends it
 * by distance, and a trigger contact is sorted into enemy, other player or level geometry.
 * Particle contacts are fed into that same path, and OnBulletHit then passes the hit to the effect
 * and to the gun's visuals.
 */
#include "combat/weapons/BulletDestroy.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "combat/weapons/SpecialEffect.hpp"
#include "combat/weapons/WeaponMetrics.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/LayerMask.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<BulletDestroy>("BulletDestroy");

engine::Vector2 Flat(const engine::Vector3& v) { return {v.x, v.y}; }
} // namespace

// A null gun is logged and leaves any earlier binding as it was. Nested bullets already bound to
// this gun are skipped, which ends the recursion.
void BulletDestroy::Initialize(WeaponMetrics* gun) {
    if (!gun) {
        engine::Debug::LogError("BulletDestroy.Initialize without a gun on " + gameObject->name);
        return;
    }
    weaponMetrics = gun;
    playerController = gun->playerController;
    // Set first, so the bullets below do not hand the call back to this one.
    for (BulletDestroy* other : GetComponentsInChildren<BulletDestroy>(true)) {
        if (other != this && other->weaponMetrics != gun) other->Initialize(gun);
    }
    specialEffect = gun->GetComponent<SpecialEffect>();
    rb = GetComponent<engine::Rigidbody2D>();
}

// Range is measured from this point, so the bullet must be placed before it is activated.
void BulletDestroy::OnEnable() {
    startPos = Flat(transform->GetPosition());
    enemyHitCount = 0;
}

void BulletDestroy::FixedUpdate() {
    if (!weaponMetrics) return;
    // Straight-line distance from the start, not path length; a bullet at exactly the maximum
    // distance flies on.
    if (engine::Vector2::Distance(Flat(transform->GetPosition()), startPos) > weaponMetrics->maxBulletDistance) {
        ReturnToPool();
    }
}

void BulletDestroy::OnTriggerEnter2D(engine::Collider2D& other) {
    // A bullet that no gun has taken up deals nothing.
    if (!weaponMetrics) return;
    engine::GameObject* hit = other.gameObject;
    if (hit == weaponMetrics->gameObject) return;

    SpecialEffect* effect = specialEffect.Get();
    // The effect controls damage and survival separately, so a bullet can deal nothing itself and
    // still end on contact, or the reverse.
    const bool noBulletDamage = effect && effect->OverrideBulletDamage();
    const bool survives = effect && effect->DontDestroyBullet();
    PlayerController* owner = playerController.Get();

    auto* enemy = other.GetComponentInParent<BaseEnemyScript>();
    auto* player = other.GetComponentInParent<PlayerController>();
    if (enemy) {
        // A bullet wakes a frozen enemy before it hurts it.
        if (enemy->FrozenTimer() > 0.0f) {
            enemy->ResetFrozenTimer();
            enemy->EnemyHasNowWokenUp();
        }
        // Remembered and counted even when the effect overrides the damage, so piercing works the
        // same either way.
        enemeyHealth_ = enemy;
        ++enemyHitCount;
        if (!noBulletDamage) enemy->TakeDamage(weaponMetrics->bulletDamage, owner ? owner->gameObject : nullptr);
    } else if (player && player != owner) {
        opponentHealth_ = player;
        ++enemyHitCount;
        if (!noBulletDamage)
            player->TakeDamage(weaponMetrics->bulletDamage, Enumerators::DamageType::PROJECTILE, gameObject);
    } else {
        // Only level geometry ends a bullet; other bullets, triggers and the owner are passed through.
        if (!hit->CompareTag("World") && hit->layer != engine::LayerMask::NameToLayer("3DObject")) return;
        if (!(effect && effect->OnHitVFXOnlyHitEnemy())) OnBulletHit(other);
        if (!survives) ReturnToPool();
        return;
    }
    // With a penetration value of 2, the first two targets bring the count to 1 and 2 and the
    // bullet flies on; the third brings it to 3 and ends it. Without an effect the limit is 0, so
    // the first target ends it. The bullet may therefore be inactive already when OnBulletHit
    // runs.
    if (enemyHitCount > (effect ? effect->GetPenertrationValue() : 0) && !survives) ReturnToPool();
    OnBulletHit(other);
}

void BulletDestroy::OnBulletHit(engine::Collider2D& other) {
    if (specialEffect) specialEffect->OnBulletHit(*this, *other.gameObject);
    if (!weaponMetrics) return;
    const bool atCentre = specialEffect && specialEffect->OnHitVFXAtEnemyCentre();
    const engine::Vector3 at = atCentre ? other.transform->GetPosition() : transform->GetPosition();
    weaponMetrics->OnBulletHitVFX(Flat(at), transform->GetRotation());
}

void BulletDestroy::OnParticleCollision(engine::GameObject& other) {
    // Only the emitter's own particles: the engine also tells the touched object's side.
    if (!GetComponent<engine::ParticleSystem>()) return;
    // An object without a 2D collider is ignored, since the trigger path needs one.
    if (auto* collider = other.GetComponent<engine::Collider2D>()) OnTriggerEnter2D(*collider);
}

engine::Routine BulletDestroy::SetInactiveAfterTime(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    ReturnToPool();
}

void BulletDestroy::ReturnToPool() { gameObject->SetActive(false); }

} // namespace Tallowick::Wrenfall
