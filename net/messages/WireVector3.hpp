#pragma once
// A three-component value as it crosses the wire.

namespace Tallowick::Wrenfall {

struct WireVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    bool operator==(const WireVector3&) const = default;
};

} // namespace Tallowick::Wrenfall
