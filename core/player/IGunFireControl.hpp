#pragma once
// What the character asks of the gun in its hand: the gun's special effect
// scales the damage of a hit coming from the attacker's position.
// Seam until `WeaponMetrics` exists; callers then use that class and this goes.

#include "engine/Vector3.hpp"

namespace Tallowick::Wrenfall {

class IGunFireControl {
public:
    virtual ~IGunFireControl() = default;
    virtual float GetDamageMultiplier(engine::Vector3 attackerPosition) const = 0;
};

} // namespace Tallowick::Wrenfall
