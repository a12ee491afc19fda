#pragma once
// The blender gun slows what it hits.

#include "combat/weapons/SpecialEffect.hpp"

namespace Tallowick::Wrenfall {

class EffectBlender : public SpecialEffect {
public:
    float _speedScale = 0.5f;
    float _slowDuration = 1.0f;

    void OnBulletHit(BulletDestroy& bullet, engine::GameObject& hitObject) override;
};

} // namespace Tallowick::Wrenfall
