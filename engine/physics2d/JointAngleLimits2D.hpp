#pragma once

namespace engine {

// Degrees, measured from the bodies' relative angle when the joint was made.
struct JointAngleLimits2D {
    float min = 0.0f;
    float max = 359.0f;
};

} // namespace engine
