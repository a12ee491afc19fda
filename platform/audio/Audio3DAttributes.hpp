#pragma once
// Where a 3D event sounds from and how fast it moves (world units, units per second).

#include "platform/audio/AudioVector3.hpp"

namespace platform {

struct Audio3DAttributes {
    AudioVector3 position;
    AudioVector3 velocity;
};

} // namespace platform
