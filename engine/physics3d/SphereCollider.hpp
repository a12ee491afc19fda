#pragma once
// A sphere of `radius` around `center`, scaled by the largest axis of its transform's scale.

#include "engine/physics3d/Collider.hpp"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    Sphere3D GetWorldSphere() const;

    Bounds GetBounds() const override;
    Vector3 ClosestPoint(const Vector3& position) const override;
    std::optional<ShapeRayHit3D> CastRay(const Vector3& origin, const Vector3& direction,
                                         float maxDistance) const override;
    bool OverlapsSphere(const Sphere3D& sphere) const override;
    bool Overlaps(const Collider& other) const override;
    bool OverlapsBox(const OrientedBox3D& box) const override;
};

} // namespace engine
