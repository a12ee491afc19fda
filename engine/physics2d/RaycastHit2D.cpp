/*
 * Follows a hit from its collider to the attached body or the transform; both lookups build their
 * Ref from null when the collider reference is empty.
 */
#include "engine/physics2d/RaycastHit2D.hpp"

#include "engine/Transform.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

namespace engine {

Ref<Rigidbody2D> RaycastHit2D::rigidbody() const {
    Collider2D* hit = collider.Get();
    return Ref<Rigidbody2D>(hit ? hit->GetAttachedRigidbody() : nullptr);
}

Ref<Transform> RaycastHit2D::transform() const {
    Collider2D* hit = collider.Get();
    return Ref<Transform>(hit ? hit->transform : nullptr);
}

} // namespace engine
