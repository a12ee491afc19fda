#pragma once
// Collision state of one mover step; readers take it after Move in the same step.

#include "engine/Vector3.hpp"

namespace Tallowick::Wrenfall {

struct CollisionInfo {
    bool above = false;
    bool below = false;
    bool left = false;
    bool right = false;
    bool climbingSlope = false;
    bool descendingSlope = false;
    // Degrees.
    float slopeAngle = 0.0f;
    float slopeAngleOld = 0.0f;
    // The displacement asked of this step.
    engine::Vector3 velocityOld;

    void Reset();
};

} // namespace Tallowick::Wrenfall
