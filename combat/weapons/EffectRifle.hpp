#pragma once
// The rifle pushes what it hits along the bullet's flight.

#include "combat/weapons/SpecialEffect.hpp"

namespace Tallowick::Wrenfall {

class EffectRifle : public SpecialEffect {
public:
    float _forceAmount = 5.0f;

    void OnBulletHit(BulletDestroy& bullet, engine::GameObject& hitObject) override;
};

} // namespace Tallowick::Wrenfall
