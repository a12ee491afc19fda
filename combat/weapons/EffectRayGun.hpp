#pragma once
// The ray gun irradiates enemies: the radiation runs on this effect, so it ends
// with the gun (a swap) and once the enemy is gone. The beam stops when the
// finger leaves the button.

#include "combat/weapons/SpecialEffect.hpp"

namespace Tallowick::Wrenfall {

class EffectRayGun : public SpecialEffect {
public:
    float effectLength = 3.0f;
    // Not read.
    float effectRadius = 5.0f;

    void OnBulletHit(BulletDestroy& bullet, engine::GameObject& hitObject) override;
    void FixedUpdate() override;
};

} // namespace Tallowick::Wrenfall
