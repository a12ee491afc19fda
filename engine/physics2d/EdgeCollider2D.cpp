/*
 * Registers the points field and passes the points to the base class as an open polyline, shifted
 * by the offset.
 */
#include "engine/physics2d/EdgeCollider2D.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace engine {

namespace {

const auto registration = Register<EdgeCollider2D>("EdgeCollider2D").Base<Collider2D>()
                              .Field("points", &EdgeCollider2D::points);

} // namespace


// No segment joins the last point to the first, and fewer than two points yield no fixtures.
void EdgeCollider2D::GetOutlines(std::vector<ColliderOutline2D>& out) const {
    ColliderOutline2D outline;
    outline.kind = ColliderOutline2D::Kind::Polyline;
    outline.points.reserve(points.size());
    for (const Vector2& p : points) {
        outline.points.emplace_back(p.x + offset.x, p.y + offset.y);
    }
    out.push_back(std::move(outline));
}

} // namespace engine
