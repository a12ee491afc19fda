#pragma once
// Base of the 3D colliders: a box or a sphere that follows its transform.
// They take part in 3D ray casts, sphere overlaps and 3D triggers; there is no
// 3D rigid-body simulation.

#include "engine/Behaviour.hpp"
#include "engine/Vector3.hpp"
#include "engine/physics3d/Bounds.hpp"
#include "engine/physics3d/ShapeQuery3D.hpp"

#include <optional>

namespace engine {

class PhysicsWorld3D;

class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    // In the object's own space.
    Vector3 center;
    bool isTrigger = false;

    virtual Bounds GetBounds() const = 0;
    // The point of the collider nearest to `position`; `position` itself when inside.
    virtual Vector3 ClosestPoint(const Vector3& position) const = 0;
    // The point of the world bounds nearest to `position` (a corner of a turned box's
    // bounds may lie outside the box); `position` itself when inside them.
    Vector3 ClosestPointOnBounds(const Vector3& position) const;
    long long GetCreationOrder() const { return creationOrder_; }

    void OnEnable() override;
    void OnDisable() override;

    // ---- used by the 3D physics (world space)
    virtual std::optional<ShapeRayHit3D> CastRay(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance) const = 0;
    virtual bool OverlapsSphere(const Sphere3D& sphere) const = 0;
    virtual bool Overlaps(const Collider& other) const = 0;
    virtual bool OverlapsBox(const OrientedBox3D& box) const = 0;

private:
    friend class PhysicsWorld3D;
    PhysicsWorld3D* physics_ = nullptr;
    long long creationOrder_ = 0;
};

} // namespace engine
