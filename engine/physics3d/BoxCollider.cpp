/*
 * Implements the box shape by building a world-space oriented box from the transform on each call
 * and handing it to ShapeQuery3D. Nothing is cached, so each query sees the transform as it is at
 * that moment.
 */
#include "engine/physics3d/BoxCollider.hpp"

#include "engine/content/TypeBuilder.hpp"

#include <cmath>

#include "engine/Transform.hpp"

namespace engine {

namespace {

const auto registration = Register<BoxCollider>("BoxCollider").Base<Collider>().Field("size", &BoxCollider::size);

} // namespace


OrientedBox3D BoxCollider::GetWorldBox() const {
    const Vector3 scale = transform->GetLossyScale();
    OrientedBox3D box;
    box.center = transform->TransformPoint(center);
    box.rotation = transform->GetRotation();
    // A mirrored scale must not give negative half extents: size 2 with scale -3 yields 3. The
    // mirror is lost without harm, as the box is symmetric about its center.
    box.halfExtents = Vector3(std::fabs(size.x * scale.x), std::fabs(size.y * scale.y), std::fabs(size.z * scale.z)) * 0.5f;
    return box;
}

Bounds BoxCollider::GetBounds() const {
    const OrientedBox3D world = GetWorldBox();
    const Vector3 axes[3] = {world.rotation * Vector3::right, world.rotation * Vector3::up,
                             world.rotation * Vector3::forward};
    Vector3 extents;
    for (int i = 0; i < 3; ++i) {
        // Each world axis gathers the reach of all three turned box axes. A unit cube turned 45
        // degrees about z reaches 2 * 0.707 * 0.5, about 0.707, along x.
        extents[i] = std::fabs(axes[0][i]) * world.halfExtents.x + std::fabs(axes[1][i]) * world.halfExtents.y +
                     std::fabs(axes[2][i]) * world.halfExtents.z;
    }
    // The constructor takes a full size and halves it, hence the doubling.
    return Bounds(world.center, extents * 2.0f);
}

Vector3 BoxCollider::ClosestPoint(const Vector3& position) const {
    return ShapeQuery3D::ClosestPoint(GetWorldBox(), position);
}

std::optional<ShapeRayHit3D> BoxCollider::CastRay(const Vector3& origin, const Vector3& direction,
                                                  float maxDistance) const {
    return ShapeQuery3D::RayCast(GetWorldBox(), origin, direction, maxDistance);
}

bool BoxCollider::OverlapsSphere(const Sphere3D& sphere) const {
    return ShapeQuery3D::Overlap(GetWorldBox(), sphere);
}

bool BoxCollider::OverlapsBox(const OrientedBox3D& box) const {
    return ShapeQuery3D::Overlap(GetWorldBox(), box);
}

bool BoxCollider::Overlaps(const Collider& other) const {
    // Second half of a double dispatch: this side knows it is a box, and the other collider's
    // override supplies its own shape.
    return other.OverlapsBox(GetWorldBox());
}

} // namespace engine
