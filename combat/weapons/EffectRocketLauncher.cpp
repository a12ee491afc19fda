/*
 * Spreads damage around the point of impact to enemies and to players other than the owner. The
 * splash is a fixed share of the gun's bullet damage and does not fall off with distance. It comes
 * on top of any direct hit the bullet has dealt.
 */
#include "combat/weapons/EffectRocketLauncher.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "combat/weapons/BulletDestroy.hpp"
#include "combat/weapons/WeaponMetrics.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/GameObject.hpp"
#include "engine/LayerMask.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Physics2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<EffectRocketLauncher>("EffectRocketLauncher")
                              .Base<SpecialEffect>()
                              .Field("radius", &EffectRocketLauncher::radius)
                              .Field("damageMultiplier", &EffectRocketLauncher::damageMultiplier);
} // namespace

void EffectRocketLauncher::OnBulletHit(BulletDestroy& bullet, engine::GameObject&) {
    if (!weapon) return;
    // A multiplier of 0.5 and a bullet damage of 20 would give each target 10.
    const float splash = damageMultiplier * weapon->bulletDamage;
    // The centre is the bullet's position, not the target's, and it is read even if the bullet has
    // just been deactivated.
    const engine::Vector3 at = bullet.transform->GetPosition();
    // The mask limits the search to these layers, so an enemy or player on another layer takes no
    // splash.
    const int mask = engine::LayerMask::GetMask("Monsters", "MonsterFlyingObject", "PlayerObject");
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll({at.x, at.y}, radius, mask)) {
        if (auto* enemy = c->gameObject->GetComponent<BaseEnemyScript>()) {
            enemy->TakeDamage(splash, nullptr);
        } else if (auto* player = c->gameObject->GetComponent<PlayerController>();
                   player && player != playerController) {
            player->TakeDamage(splash, Enumerators::DamageType::PROJECTILE, gameObject);
        }
    }
}

} // namespace Tallowick::Wrenfall
