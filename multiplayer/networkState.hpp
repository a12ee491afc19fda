#pragma once
// A position, facing and time of one networked object, as the networked
// skull enemy buffers them.

#include <cstdint>

#include "engine/Vector3.hpp"

namespace Tallowick::Wrenfall {

struct networkState {
    engine::Vector3 Position;
    float RotationY = 0.0f;
    std::uint32_t Timestamp = 0;

    networkState() = default;
    networkState(engine::Vector3 position, float rotationY, std::uint32_t timestamp)
        : Position(position), RotationY(rotationY), Timestamp(timestamp) {}
};

} // namespace Tallowick::Wrenfall
