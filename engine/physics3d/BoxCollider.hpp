#pragma once
// A box of `size` around `center`, turned and scaled with its transform.

#include "engine/physics3d/Collider.hpp"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 size{1.0f, 1.0f, 1.0f};

    OrientedBox3D GetWorldBox() const;

    Bounds GetBounds() const override;
    Vector3 ClosestPoint(const Vector3& position) const override;
    std::optional<ShapeRayHit3D> CastRay(const Vector3& origin, const Vector3& direction,
                                         float maxDistance) const override;
    bool OverlapsSphere(const Sphere3D& sphere) const override;
    bool Overlaps(const Collider& other) const override;
    bool OverlapsBox(const OrientedBox3D& box) const override;
};

} // namespace engine
