#pragma once
// A platform run laid along a wave.

#include "levels/hazards/PlatformManager.hpp"

namespace Tallowick::Wrenfall {

class CurveManager : public PlatformManager {
public:
    float amplitude = 0.0f;
    float frequency = 0.0f;
    float offset = 0.0f;
};

} // namespace Tallowick::Wrenfall
