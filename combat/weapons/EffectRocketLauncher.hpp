#pragma once
// The rocket splashes every enemy and other player around its hit.

#include "combat/weapons/SpecialEffect.hpp"

namespace Tallowick::Wrenfall {

class EffectRocketLauncher : public SpecialEffect {
public:
    float radius = 5.0f;
    float damageMultiplier = 0.3f;

    void OnBulletHit(BulletDestroy& bullet, engine::GameObject& hitObject) override;
};

} // namespace Tallowick::Wrenfall
