#pragma once
// A rectangle of `size` centred on the offset.

#include "engine/physics2d/Collider2D.hpp"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Watched<Vector2> size{this, {1.0f, 1.0f}};

protected:
    void GetOutlines(std::vector<ColliderOutline2D>& out) const override;
    bool ShapeParametersChanged() const override { return size.x != builtSize_.x || size.y != builtSize_.y; }
    void MarkShapeParametersBuilt() override { builtSize_ = size; }

private:
    Vector2 builtSize_;
};

} // namespace engine
