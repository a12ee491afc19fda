/*
 * Ends a grenade once its bounce count reaches the limit. The count is kept by the grenade itself;
 * this hook just compares it on each hit.
 */
#include "combat/weapons/EffectGrenadeLauncher.hpp"

#include "combat/weapons/GrenadeBullet.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<EffectGrenadeLauncher>("EffectGrenadeLauncher")
                              .Base<SpecialEffect>()
                              .Field("_bounceCount", &EffectGrenadeLauncher::_bounceCount);
} // namespace

void EffectGrenadeLauncher::OnBulletHit(BulletDestroy& bullet, engine::GameObject&) {
    // Going inactive is the explosion.
    auto* grenade = dynamic_cast<GrenadeBullet*>(&bullet);
    // With the default of 3, counts 1 and 2 leave it active and 3 deactivates it. Other bullet
    // types fail the cast and are ignored.
    if (grenade && grenade->bounces >= _bounceCount) grenade->gameObject->SetActive(false);
}

} // namespace Tallowick::Wrenfall
