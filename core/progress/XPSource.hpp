#pragma once
// Experience per enemy kind: a base value and a multiplier for each kind,
// scaled up by the player's level.

#include "core/common/enemyType.hpp"

namespace Tallowick::Wrenfall {

class XPSource {
public:
    static float GetBaseXPByType(enemyType type);
    // The multiplier times the base below level 2, times (level - 1) from there.
    static float GetScaledXP(enemyType type, int level);
};

} // namespace Tallowick::Wrenfall
