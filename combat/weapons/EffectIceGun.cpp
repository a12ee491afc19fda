/*
 * Freezes the enemy that was hit and starts a burn of the same length, so one setting governs
 * both. Players are not affected by this hook, and without a weapon there is no damage figure, so
 * nothing happens.
 */
#include "combat/weapons/EffectIceGun.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "combat/weapons/WeaponMetrics.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<EffectIceGun>("EffectIceGun")
                              .Base<SpecialEffect>()
                              .Field("effectLength", &EffectIceGun::effectLength);
} // namespace

void EffectIceGun::OnBulletHit(BulletDestroy&, engine::GameObject& hitObject) {
    auto* enemy = hitObject.GetComponentInParent<BaseEnemyScript>();
    if (!enemy || !weapon) return;
    enemy->SetFreezeLength(effectLength);
    enemy->StartBurn(effectLength, weapon->bulletDamage);
}

} // namespace Tallowick::Wrenfall
