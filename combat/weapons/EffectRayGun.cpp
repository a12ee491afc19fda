#include "combat/weapons/EffectRayGun.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "combat/weapons/WeaponMetrics.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<EffectRayGun>("EffectRayGun")
                              .Base<SpecialEffect>()
                              .Field("effectLength", &EffectRayGun::effectLength)
                              .Field("effectRadius", &EffectRayGun::effectRadius);
} // namespace

void EffectRayGun::OnBulletHit(BulletDestroy&, engine::GameObject& hitObject) {
    auto* enemy = hitObject.GetComponentInParent<BaseEnemyScript>();
    // The radiation runs on the gun: a gun put away (a shot landing after a swap) starts none.
    if (!enemy || !weapon || !gameObject->IsActiveInHierarchy()) return;
    StartCoroutine(enemy->TakeRadiationDamage(weapon->bulletDamage / effectLength, effectLength));
}

void EffectRayGun::FixedUpdate() {
    if (weapon && !weapon->isFingerDown()) weapon->StopShootVFX();
}

} // namespace Tallowick::Wrenfall
