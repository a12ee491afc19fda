#pragma once
// The ice gun freezes an enemy and burns it with the bullet damage while it thaws.

#include "combat/weapons/SpecialEffect.hpp"

namespace Tallowick::Wrenfall {

class EffectIceGun : public SpecialEffect {
public:
    float effectLength = 2.0f;

    void OnBulletHit(BulletDestroy& bullet, engine::GameObject& hitObject) override;
};

} // namespace Tallowick::Wrenfall
