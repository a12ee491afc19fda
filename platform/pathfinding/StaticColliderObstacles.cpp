/*
 * Collects the bounding rectangles of the colliders that count as fixed, solid ground for the path
 * search.
 */
#include "platform/pathfinding/StaticColliderObstacles.hpp"

#include "engine/Object.hpp"
#include "engine/World.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

namespace platform {

StaticColliderObstacles::StaticColliderObstacles(int layerMask) : layerMask_(layerMask) {}

std::vector<ObstacleBox> StaticColliderObstacles::operator()() const {
    std::vector<ObstacleBox> boxes;
    // Without a world the list is empty, which the path search treats as open ground.
    if (!engine::World::Current()) return boxes;
    for (engine::Collider2D* collider : engine::Object::FindObjectsOfType<engine::Collider2D>()) {
        if (!collider->IsActiveAndEnabled() || collider->isTrigger) continue;
        // Layer n is bit n of the mask, so a mask of 5 admits layers 0 and 2.
        if ((layerMask_ & (1 << collider->gameObject->layer)) == 0) continue;
        const engine::Rigidbody2D* body = collider->GetAttachedRigidbody();
        // A collider with no body counts as static.
        if (body && body->bodyType != engine::RigidbodyType2D::Static) continue;
        const engine::Bounds bounds = collider->GetBounds();
        const engine::Vector3 min = bounds.GetMin();
        const engine::Vector3 max = bounds.GetMax();
        boxes.push_back({min.x, min.y, max.x, max.y});
    }
    return boxes;
}

} // namespace platform
