#pragma once
// Plain records of the path-finding stand-in.

#include <string>
#include <vector>

namespace platform {

struct PathPoint {
    float x = 0;
    float y = 0;
    float z = 0;
};

// An axis-aligned obstacle rectangle in world units (the x-y plane).
struct ObstacleBox {
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;
};

struct Path {
    bool error = false;
    std::string errorMessage;
    // From the start point to the end point, in order.
    std::vector<PathPoint> vectorPath;
};

} // namespace platform
