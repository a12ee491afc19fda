#pragma once
// A slope drawn through a start, middle and end point.

#include <vector>

#include "engine/Vector3.hpp"
#include "levels/hazards/PlatformManager.hpp"

namespace engine {
class LineRenderer;
class Transform;
} // namespace engine

namespace Tallowick::Wrenfall {

class DipsAndHills : public PlatformManager {
public:
    engine::Ref<engine::LineRenderer> line;
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> middlePoint;
    engine::Ref<engine::Transform> endPoint;
    int numberOfPoints = 0;
    std::vector<engine::Vector3> positions;
    float positionY = 0.0f;
    ObjectRef slopeObject;
};

} // namespace Tallowick::Wrenfall
