#pragma once
// The pirate cannon's effect: its damage drop-off factors are authored data
// that nothing applies, so a ball hits with the plain bullet damage.

#include <vector>

#include "combat/weapons/SpecialEffect.hpp"

namespace Tallowick::Wrenfall {

class EffectPirateCannon : public SpecialEffect {
public:
    std::vector<float> _damageDropOff{0.0f, 0.25f, 0.5f, 0.75f};
};

} // namespace Tallowick::Wrenfall
