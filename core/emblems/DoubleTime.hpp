#pragma once
// Double time emblem: while it lasts the character runs faster for every
// enemy near the place of the pick-up, up to a stack limit.

#include "core/emblems/Emblem.hpp"

namespace Tallowick::Wrenfall {

class DoubleTime : public Emblem {
public:
    DoubleTime();

    void OnUpdate() override;
    void OnEffectStarted() override;
    void OnEffectFinished() override;
    // Colliders of the 3D world on "Monsters" within `radius` of the pick-up.
    virtual int GetEnemiesInRadius(float radius);

    // The character's base run speed; 0 without one.
    float PlayerSpeed() const;

    // ---- fields, in declaration order
    float boostStackPercent = 2.25f;
    float enemyDetectionRadius = 10.0f;
    int maxEnemyStack = 7;
    float _baseRunSpeed = 0.0f;
    bool _activated = false;
};

} // namespace Tallowick::Wrenfall
