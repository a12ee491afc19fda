/*
 * Resolves a shotgun blast at the moment of the shot: the weapon fires first, then a circle query
 * around the player gathers candidate colliders, and OnShoot narrows them by owner, cone and wall
 * before dealing damage. Distance is measured from the player's position, while the cone's
 * direction comes from the muzzle. A target takes the weapon's whole bulletDamage however far away
 * it is.
 */
#include "combat/weapons/EffectShotgun.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "combat/weapons/WeaponMetrics.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/GameObject.hpp"
#include "engine/LayerMask.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Physics2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
// Half the blast's cone.
constexpr float kHalfCone = 30.0f;

const auto registration = engine::Register<EffectShotgun>("EffectShotgun").Base<SpecialEffect>();
} // namespace

void EffectShotgun::OnShoot() {
    if (!weapon || !playerController) return;
    // Fire places and turns the muzzle that the cone is measured from.
    weapon->Fire();
    if (weapon->CheckForWall()) return;

    engine::GameObject* owner = playerController->gameObject;
    const engine::Vector3 from3 = playerController->transform->GetPosition();
    const engine::Vector2 from(from3.x, from3.y);
    const int targets = engine::LayerMask::GetMask("Monsters", "MonsterFlyingObject", "PlayerObject");
    const int walls = engine::LayerMask::GetMask("3DObject");
    const float damage = weapon->bulletDamage;
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(from, weapon->maxBulletDistance, targets)) {
        engine::GameObject* hit = c->gameObject;
        if (hit == owner) continue;
        // Aims one unit above the target's origin. With the player at (0, 0) and a target at (4,
        // 0), the direction is (4, 1), about 14 degrees up, which a level muzzle still covers.
        const engine::Vector3 aim = hit->transform->GetPosition() + engine::Vector3(0.0f, 1.0f, 0.0f);
        const engine::Vector2 direction = engine::Vector2(aim.x, aim.y) - from;
        if (!IsTargetInRange(direction)) continue;
        // The ray is only as long as the distance to the aim point, so a wall behind the target
        // does not shield it.
        if (engine::Physics2D::Raycast(from, direction, direction.Magnitude(), walls)) continue;
        if (auto* enemy = hit->GetComponent<BaseEnemyScript>()) {
            if (!enemy->isDead) enemy->TakeDamage(damage, owner);
        } else if (auto* player = hit->GetComponent<PlayerController>(); player && !player->isDead) {
            player->TakeDamage(damage, Enumerators::DamageType::PROJECTILE, owner);
        }
    }
}

bool EffectShotgun::IsTargetInRange(engine::Vector2 direction) const {
    engine::Transform* muzzle = weapon ? weapon->GetBulletSpawnpoint() : nullptr;
    // Without a muzzle there is no facing to measure from, so nobody is hit.
    if (!muzzle) return false;
    const engine::Vector3 facing = muzzle->GetForward();
    return engine::Vector2::Angle(direction, engine::Vector2(facing.x, facing.y)) <= kHalfCone;
}

} // namespace Tallowick::Wrenfall
