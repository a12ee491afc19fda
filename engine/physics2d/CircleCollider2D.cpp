/*
 * Registers the radius field and describes the collider to its base class as a single circle
 * outline, still unscaled.
 */
#include "engine/physics2d/CircleCollider2D.hpp"

#include "engine/content/TypeBuilder.hpp"

#include <cmath>

namespace engine {

namespace {

const auto registration = Register<CircleCollider2D>("CircleCollider2D").Base<Collider2D>()
                              .Field("radius", &CircleCollider2D::radius);

} // namespace


void CircleCollider2D::GetOutlines(std::vector<ColliderOutline2D>& out) const {
    ColliderOutline2D outline;
    outline.kind = ColliderOutline2D::Kind::Circle;
    outline.center = {offset.x, offset.y};
    // The sign is dropped, so -0.5 and 0.5 build the same circle.
    outline.radius = std::fabs(radius);
    out.push_back(std::move(outline));
}

} // namespace engine
