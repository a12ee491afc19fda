#pragma once
// A two-component value as it crosses the wire (position, velocity, direction).

namespace Tallowick::Wrenfall {

struct WireVector2 {
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const WireVector2&) const = default;
};

} // namespace Tallowick::Wrenfall
