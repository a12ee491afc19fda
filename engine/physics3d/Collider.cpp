/*
 * Ties a collider's life to the 3D physics of its world: enabling registers it, disabling or
 * destroying it unregisters it through the stored back-pointer. That pointer is null while
 * unregistered, which makes repeated removal harmless.
 */
#include "engine/physics3d/Collider.hpp"

#include "engine/content/TypeBuilder.hpp"

#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/physics3d/PhysicsWorld3D.hpp"

namespace engine {

namespace {

const auto registration =
    Register<Collider>("Collider").Field("center", &Collider::center).Field("isTrigger", &Collider::isTrigger);

} // namespace


namespace {

// Shared by all colliders, so each number is unique and can serve as both identity and
// tie-breaker.
long long nextCreationOrder = 1;

} // namespace

Collider::Collider() : creationOrder_(nextCreationOrder++) {}

Collider::~Collider() {
    if (physics_) {
        // No exits are reported here, since the object is already being destroyed and must not be
        // handed to callbacks.
        physics_->Unregister(*this, false);
    }
}

Vector3 Collider::ClosestPointOnBounds(const Vector3& position) const {
    const Bounds bounds = GetBounds();
    const Vector3 min = bounds.GetMin(), max = bounds.GetMax();
    return {Mathf::Clamp(position.x, min.x, max.x), Mathf::Clamp(position.y, min.y, max.y),
            Mathf::Clamp(position.z, min.z, max.z)};
}

void Collider::OnEnable() {
    PhysicsWorld3D::For(GetWorld()).Register(*this);
}

void Collider::OnDisable() {
    if (physics_) {
        physics_->Unregister(*this, true);
    }
}

} // namespace engine
