#pragma once
// A four-component value as it crosses the wire: a quaternion or a colour.

namespace Tallowick::Wrenfall {

struct WireVector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    bool operator==(const WireVector4&) const = default;
};

} // namespace Tallowick::Wrenfall
