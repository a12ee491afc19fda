#include "core/player/CollisionInfo.hpp"

namespace Tallowick::Wrenfall {

void CollisionInfo::Reset() {
    above = below = false;
    left = right = false;
    climbingSlope = false;
    descendingSlope = false;
    slopeAngleOld = slopeAngle;
    slopeAngle = 0.0f;
}

} // namespace Tallowick::Wrenfall
