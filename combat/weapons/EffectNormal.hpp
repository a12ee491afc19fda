#pragma once
// The ordinary guns' effect: hits from the side the owner faces are softened.

#include "combat/weapons/SpecialEffect.hpp"

namespace Tallowick::Wrenfall {

class EffectNormal : public SpecialEffect {
public:
    float _damageMultiplier = 0.9f;

    float GetDamageMultiplier(engine::Vector3 attackerPosition, float& amount) override;
};

} // namespace Tallowick::Wrenfall
