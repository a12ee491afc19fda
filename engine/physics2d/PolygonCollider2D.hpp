#pragma once
// One or more closed outlines (paths), convex or not, in the object's plane.
// Outlines are split into convex pieces for the simulation.

#include "engine/physics2d/Collider2D.hpp"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    Watched<std::vector<std::vector<Vector2>>> paths{this, {{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}}};

    // The first path.
    std::vector<Vector2> GetPoints() const;
    void SetPoints(std::vector<Vector2> points);
    int GetPathCount() const { return static_cast<int>(paths.size()); }
    void SetPathCount(int count);
    // Empty for an index out of range.
    std::vector<Vector2> GetPath(int index) const;
    // Grows the path list when the index lies past its end; negative indices are ignored.
    void SetPath(int index, std::vector<Vector2> points);

protected:
    void GetOutlines(std::vector<ColliderOutline2D>& out) const override;
    bool ShapeParametersChanged() const override { return paths != builtPaths_; }
    void MarkShapeParametersBuilt() override { builtPaths_ = paths; }

private:
    std::vector<std::vector<Vector2>> builtPaths_;
};

} // namespace engine
