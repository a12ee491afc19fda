#pragma once
// A circle of `radius` around the offset; scaled by the larger of the x and y scales.

#include "engine/physics2d/Collider2D.hpp"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    Watched<float> radius{this, 0.5f};

protected:
    void GetOutlines(std::vector<ColliderOutline2D>& out) const override;
    bool ShapeParametersChanged() const override { return radius != builtRadius_; }
    void MarkShapeParametersBuilt() override { builtRadius_ = radius; }

private:
    float builtRadius_ = -1.0f;
};

} // namespace engine
