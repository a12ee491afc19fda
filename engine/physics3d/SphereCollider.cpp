/*
 * Derives a world-space sphere from a local center, a radius and the transform, and answers
 * bounds, closest-point, ray and overlap queries with it. The sphere is worked out again on each
 * call, so nothing has to be refreshed after the object moves. Ray and overlap tests go on to
 * ShapeQuery3D.
 */
#include "engine/physics3d/SphereCollider.hpp"

#include "engine/content/TypeBuilder.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Transform.hpp"

namespace engine {

namespace {

const auto registration =
    Register<SphereCollider>("SphereCollider").Base<Collider>().Field("radius", &SphereCollider::radius);

} // namespace


Sphere3D SphereCollider::GetWorldSphere() const {
    const Vector3 scale = transform->GetLossyScale();
    // A sphere cannot stretch unevenly, so the largest absolute scale wins: radius 0.5 under scale
    // (1, -3, 2) gives 1.5.
    const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return Sphere3D{transform->TransformPoint(center), std::fabs(radius) * largest};
}

Bounds SphereCollider::GetBounds() const {
    const Sphere3D world = GetWorldSphere();
    return Bounds(world.center, Vector3::one * (2.0f * world.radius));
}

Vector3 SphereCollider::ClosestPoint(const Vector3& position) const {
    const Sphere3D world = GetWorldSphere();
    const Vector3 offset = position - world.center;
    const float distance = offset.Magnitude();
    // A point inside or on the surface comes back as it is, which also keeps a zero distance out
    // of the division.
    return distance <= world.radius ? position : world.center + offset * (world.radius / distance);
}

std::optional<ShapeRayHit3D> SphereCollider::CastRay(const Vector3& origin, const Vector3& direction,
                                                     float maxDistance) const {
    return ShapeQuery3D::RayCast(GetWorldSphere(), origin, direction, maxDistance);
}

bool SphereCollider::OverlapsSphere(const Sphere3D& sphere) const {
    return ShapeQuery3D::Overlap(GetWorldSphere(), sphere);
}

bool SphereCollider::OverlapsBox(const OrientedBox3D& box) const {
    return ShapeQuery3D::Overlap(box, GetWorldSphere());
}

bool SphereCollider::Overlaps(const Collider& other) const {
    // The other collider knows its own shape, so it is handed this one as a plain sphere and picks
    // the matching test.
    return other.OverlapsSphere(GetWorldSphere());
}

} // namespace engine
