/*
 * Clears one step's contact and slope flags while keeping the last slope angle for comparison.
 * HorizontalPass uses that angle to tell a newly reached slope from one already being climbed.
 */
#include "core/player/CollisionInfo.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<CollisionInfo>("CollisionInfo")
                              .Field("above", &CollisionInfo::above)
                              .Field("below", &CollisionInfo::below)
                              .Field("left", &CollisionInfo::left)
                              .Field("right", &CollisionInfo::right)
                              .Field("climbingSlope", &CollisionInfo::climbingSlope)
                              .Field("descendingSlope", &CollisionInfo::descendingSlope)
                              .Field("slopeAngle", &CollisionInfo::slopeAngle)
                              .Field("slopeAngleOld", &CollisionInfo::slopeAngleOld)
                              .Field("velocityOld", &CollisionInfo::velocityOld);
} // namespace

void CollisionInfo::Reset() {
    above = below = false;
    left = right = false;
    climbingSlope = false;
    descendingSlope = false;
    // Must precede the clearing of slopeAngle: after a step on 30 degrees this leaves
    // slopeAngleOld at 30 and slopeAngle at 0. In the other order both would be 0.
    slopeAngleOld = slopeAngle;
    slopeAngle = 0.0f;
}

} // namespace Tallowick::Wrenfall
