#pragma once
// The grenade launcher's grenade explodes at its third bounce.

#include "combat/weapons/SpecialEffect.hpp"

namespace Tallowick::Wrenfall {

class EffectGrenadeLauncher : public SpecialEffect {
public:
    int _bounceCount = 3;

    void OnBulletHit(BulletDestroy& bullet, engine::GameObject& hitObject) override;
};

} // namespace Tallowick::Wrenfall
