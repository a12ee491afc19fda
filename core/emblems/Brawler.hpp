#pragma once
// Brawler emblem: raises the character's melee damage scale by a percentage
// of itself while it lasts.

#include "core/emblems/Emblem.hpp"

namespace Tallowick::Wrenfall {

class Brawler : public Emblem {
public:
    Brawler();

    void OnEffectStarted() override;
    void OnEffectFinished() override;

    // ---- fields, in declaration order
    float damageIncrease = 10.0f;
    // What the effect added, taken back at its end.
    float totalScaleValue = 0.0f;
};

} // namespace Tallowick::Wrenfall
