#pragma once
// The bounce angle range of a ricochet: from (min, max), or centred on 0 when
// min is 0.

namespace Tallowick::Wrenfall {

struct RicochetAngles {
    RicochetAngles() = default;
    RicochetAngles(float min, float max) : Min(min == 0.0f ? -max * 0.5f : min), Max(min == 0.0f ? max * 0.5f : max) {}

    float Min = 0.0f;
    float Max = 0.0f;
};

} // namespace Tallowick::Wrenfall
