#pragma once
// The path-finder's default obstacles: the bounds of the current world's
// static, solid 2D colliders (level geometry), read afresh for each request
// so moved or destroyed geometry is never stale.

#include "platform/pathfinding/PathTypes.hpp"

#include <vector>

namespace platform {

class StaticColliderObstacles {
public:
    // Colliders on layers outside the mask are ignored.
    explicit StaticColliderObstacles(int layerMask = ~0);

    std::vector<ObstacleBox> operator()() const;

private:
    int layerMask_;
};

} // namespace platform
