/*
 * Launch records the firer, its side and the damage and gives the body its velocity; from then on
 * the body carries the shot, and the trigger callback decides what a touch does. Spawn adds a
 * lifetime timer on top of Launch. The side flags taken at launch and affectSimilar together
 * decide who can be hit. A hit goes through one of the ApplyDamage overloads, which also destroys
 * the shot, while a bounce off the shield leaves it flying.
 */
#include "combat/enemies/BaseProjectile.hpp"

#include <string>

#include "combat/enemies/BaseEnemyScript.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/NumberText.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector2;
using engine::Vector3;

namespace {
const auto registration = engine::Register<BaseProjectile>("BaseProjectile")
                              .Field("firingParent", &BaseProjectile::firingParent)
                              .Field("projectileDamage", &BaseProjectile::projectileDamage)
                              .Field("affectSimilar", &BaseProjectile::affectSimilar)
                              .Field("projectileRigidbody", &BaseProjectile::projectileRigidbody)
                              .Field("projectileSpeed", &BaseProjectile::projectileSpeed)
                              .Field("projectileLifetime", &BaseProjectile::projectileLifetime);

std::string VelocityText(Vector2 v) {
    return "(" + engine::NumberText::ToString(v.x, "F2") + ", " + engine::NumberText::ToString(v.y, "F2") + ")";
}
} // namespace

Vector3 BaseProjectile::ProjectileVelocity() const {
    return projectileRigidbody ? Vector3(projectileRigidbody->velocity.x, projectileRigidbody->velocity.y, 0.0f)
                               : Vector3::zero;
}

void BaseProjectile::ProjectileVelocity(Vector3 direction) {
    if (!projectileRigidbody) return;
    // Normalizing makes the speed independent of the direction's length: (3, 4, 0) at speed 10
    // gives (6, 8). The z part counts in the length and is then dropped, so only a direction with
    // z at 0 gets the full speed in the plane.
    const Vector3 v = direction.Normalized() * projectileSpeed;
    projectileRigidbody->velocity = Vector2(v.x, v.y);
}

BaseProjectile* BaseProjectile::Spawn(Vector3 direction, float damage, engine::GameObject* firer,
                                      bool affectSimilarFlag) {
    Launch(direction, damage, firer, affectSimilarFlag);
    // The lifetime is read once here, so changing projectileLifetime later does not move the end
    // of a shot already spawned.
    StartCoroutine(DestroyAfter(projectileLifetime));
    return this;
}

void BaseProjectile::Launch(Vector3 direction, float damage, engine::GameObject* firer, bool affectSimilarFlag) {
    ProjectileVelocity(direction);
    projectileDamage = damage;
    firingParent = firer;
    // With no firer both side flags end up false, and the shot may then hurt players and enemies
    // alike.
    const BaseEnemyScript* enemy = firer ? firer->GetComponent<BaseEnemyScript>() : nullptr;
    firedByEnemy_ = enemy != nullptr;
    firedByPlayer_ = firer && firer->GetComponent<PlayerController>();
    // A sugar-rushed enemy's shots hurt other enemies too.
    affectSimilar = affectSimilarFlag || (enemy && enemy->SugarRush());
}

engine::Routine BaseProjectile::DestroyAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Destroy(gameObject);
}

void BaseProjectile::OnTriggerEnter2D(engine::Collider2D& other) {
    // Tested before the player lookup, so a shield placed under the player bounces the shot
    // instead of passing the hit to its parent. The match is on the exact object name; renaming
    // that object would end deflection.
    if (other.gameObject->name == "HexShield(Clone)") {
        engine::Debug::Log("Detected shield");
        Deflect();
        return;
    }
    // Passes over only the one collider this search returns; the firer's other colliders go on to
    // the side tests below.
    if (firingParent && firingParent->GetComponentInChildren<engine::Collider2D>() == &other) return;
    if (auto* player = other.GetComponentInParent<PlayerController>(); player && (affectSimilar || !firedByPlayer_)) {
        ApplyDamage(*player);
    } else if (auto* enemy = other.GetComponentInParent<BaseEnemyScript>();
               enemy && (affectSimilar || !firedByEnemy_)) {
        ApplyDamage(*enemy);
    }
}

void BaseProjectile::HealOrHurt(PlayerController& player) {
    // An orphaned shot heals no one and hits with no attacker.
    const BaseEnemyScript* enemy = firingParent ? firingParent->GetComponent<BaseEnemyScript>() : nullptr;
    if (enemy && enemy->GiveHealth()) {
        player.AddHealth(enemy->HealAmount());
    } else {
        player.TakeDamage(projectileDamage, Enumerators::DamageType::PROJECTILE, firingParent.Get());
    }
}

void BaseProjectile::ApplyDamage(PlayerController& player) {
    HealOrHurt(player);
    Destroy(gameObject);
}

void BaseProjectile::ApplyDamage(BaseEnemyScript& enemy) {
    enemy.TakeDamage(projectileDamage, nullptr);
    Destroy(gameObject);
}

void BaseProjectile::Deflect() {
    engine::Debug::Log("Running deflect");
    const Vector2 before = projectileRigidbody ? projectileRigidbody->velocity : Vector2::zero;
    engine::Debug::Log("Velocity Before = " + VelocityText(before));
    // Reverses the flight at equal speed: (4, -1.5) becomes (-4, 1.5). The firer, side flags and
    // running lifetime timer stay as they were, so bouncing alone does not let an enemy's shot
    // hurt enemies.
    const Vector2 after(-before.x, -before.y);
    if (projectileRigidbody) projectileRigidbody->velocity = after;
    engine::Debug::Log("Velocity After = " + VelocityText(after));
}

} // namespace Tallowick::Wrenfall
