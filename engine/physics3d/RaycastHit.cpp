/*
 * Looks up the hit collider's transform on demand and gives an empty reference when the collider
 * no longer resolves.
 */
#include "engine/physics3d/RaycastHit.hpp"

#include "engine/Transform.hpp"
#include "engine/physics3d/Collider.hpp"

namespace engine {

Ref<Transform> RaycastHit::transform() const {
    Collider* hit = collider.Get();
    return Ref<Transform>(hit ? hit->transform : nullptr);
}

} // namespace engine
