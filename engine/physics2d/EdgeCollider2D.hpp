#pragma once
// An open chain of segments through `points`; solid from both sides, it
// encloses nothing (rays starting on it still hit it only where they cross).

#include "engine/physics2d/Collider2D.hpp"

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    Watched<std::vector<Vector2>> points{this, {{-0.5f, 0.0f}, {0.5f, 0.0f}}};

    int GetPointCount() const { return static_cast<int>(points.size()); }
    int GetEdgeCount() const { return points.size() < 2 ? 0 : static_cast<int>(points.size()) - 1; }

protected:
    void GetOutlines(std::vector<ColliderOutline2D>& out) const override;
    bool ShapeParametersChanged() const override { return points != builtPoints_; }
    void MarkShapeParametersBuilt() override { builtPoints_ = points; }

private:
    std::vector<Vector2> builtPoints_;
};

} // namespace engine
