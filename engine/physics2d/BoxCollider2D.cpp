/*
 * Registers the box's size field and hands the base class the rectangle as one four-cornered
 * polygon.
 */
#include "engine/physics2d/BoxCollider2D.hpp"

#include "engine/content/TypeBuilder.hpp"

#include <cmath>

namespace engine {

namespace {

const auto registration = Register<BoxCollider2D>("BoxCollider2D").Base<Collider2D>()
                              .Field("size", &BoxCollider2D::size);

} // namespace


void BoxCollider2D::GetOutlines(std::vector<ColliderOutline2D>& out) const {
    // A negative size gives the same box as a positive one: size (-2, 1) at offset (3, 0) spans x
    // 2 to 4 and y -0.5 to 0.5.
    const float hx = std::fabs(size.x) * 0.5f;
    const float hy = std::fabs(size.y) * 0.5f;
    ColliderOutline2D outline;
    outline.kind = ColliderOutline2D::Kind::Polygon;
    outline.points = {{offset.x - hx, offset.y - hy},
                      {offset.x + hx, offset.y - hy},
                      {offset.x + hx, offset.y + hy},
                      {offset.x - hx, offset.y + hy}};
    out.push_back(std::move(outline));
}

} // namespace engine
