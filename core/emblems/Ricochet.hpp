#pragma once
// Ricochet emblem: holds the bounce settings of ricocheting shots.

#include "core/emblems/Emblem.hpp"
#include "core/emblems/RicochetAngles.hpp"

namespace Tallowick::Wrenfall {

class Ricochet : public Emblem {
public:
    Ricochet();

    void OnStart() override;

    // ---- fields, in declaration order
    int BounceCount = 1;
    float _minRicochetAngle = 0.0f;
    float _maxRicochetAngle = 0.0f;
    RicochetAngles Angles;
};

} // namespace Tallowick::Wrenfall
