/*
 * Init stores the two ends of the ground through SetEdges, and the two queries work from those
 * stored values. CanMoveOnPlatform compares x positions with the ends, while CanShootOnPlatform
 * intersects the line of fire with the segment between them. Until the ends are known, or with
 * isOnPlatform off, both queries answer true.
 */
#include "combat/enemies/PlatformChecker.hpp"

#include "engine/LayerMask.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector2;

namespace {

const auto registration = engine::Register<PlatformChecker>("PlatformChecker")
                              .Field("ledgeBuffer", &PlatformChecker::ledgeBuffer)
                              .Field("isOnPlatform", &PlatformChecker::isOnPlatform)
                              .Field("listOfJoinedPlatforms", &PlatformChecker::listOfJoinedPlatforms);

// Half the x extent of the platform's collider; a platform without one is a point.
float HalfWidth(const engine::GameObject& platform) {
    const auto* collider = platform.GetComponent<engine::Collider2D>();
    return collider ? collider->GetBounds().extents.x : 0.0f;
}

} // namespace

bool PlatformChecker::Init(Vector2 startPosition, float distance) {
    if (!isOnPlatform) return true;
    // A list with a single entry is treated like an empty one: the ray decides which platform
    // counts.
    if (listOfJoinedPlatforms.size() < 2) {
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(startPosition, Vector2(0.0f, -1.0f), distance,
                                                                    engine::LayerMask::GetMask("3DObject"));
        if (hit) {
            const Vector2 p(hit.collider->transform->GetPosition());
            const float e = hit.collider->GetBounds().extents.x;
            SetEdges(Vector2(p.x - e, p.y), Vector2(p.x + e, p.y));
        }
        // A miss leaves earlier edges in place, so a repeated call can still return true.
        return isInitialised;
    }
    // The first of equals wins on either side, whatever order the list is in.
    const engine::GameObject* leftmost = nullptr;
    const engine::GameObject* rightmost = nullptr;
    for (const engine::Ref<engine::GameObject>& entry : listOfJoinedPlatforms) {
        const engine::GameObject* platform = entry.Get();
        if (!platform) continue;
        const float x = platform->transform->GetPosition().x;
        // Platforms are ranked by their centres, and the half-width is added afterwards.
        if (!leftmost || x < leftmost->transform->GetPosition().x) leftmost = platform;
        if (!rightmost || x > rightmost->transform->GetPosition().x) rightmost = platform;
    }
    if (!leftmost) return isInitialised;
    const Vector2 left(leftmost->transform->GetPosition());
    const Vector2 right(rightmost->transform->GetPosition());
    // For example, centres at x 0 and 10 with half-widths 3 and 2 give ends at -3 and 12.
    SetEdges(Vector2(left.x - HalfWidth(*leftmost), left.y), Vector2(right.x + HalfWidth(*rightmost), right.y));
    return isInitialised;
}

void PlatformChecker::SetEdges(Vector2 left, Vector2 right) {
    platformLeftSide = left;
    platformRightSide = right;
    platformVector = right - left;
    isInitialised = true;
}

bool PlatformChecker::CanMoveOnPlatform(Vector2 playerPosition, Vector2 currentPosition) const {
    if (!isInitialised || !isOnPlatform) return true;
    // With ends at -3 and 12 and a buffer of 1, steps to the left are allowed while x is above -2
    // and steps to the right while it is below 11. An equal x counts as left.
    if (playerPosition.x - currentPosition.x <= 0.0f) return currentPosition.x > platformLeftSide.x + ledgeBuffer;
    return currentPosition.x < platformRightSide.x - ledgeBuffer;
}

bool PlatformChecker::CanShootOnPlatform(Vector2 playerPosition, Vector2 currentPosition) const {
    if (!isInitialised || !isOnPlatform) return true;
    const Vector2 r = platformVector;
    const Vector2 s = currentPosition - playerPosition;
    const Vector2 q = playerPosition - platformLeftSide;
    const float d = Get2DCrossProductOfTwoVectors(r, s);
    // Parallel lines of fire never cross the top.
    if (d == 0.0f) return true;
    // Here u is the place along the shot and t the place along the platform, both 0 to 1 inside
    // their segments. With the platform from (0,0) to (10,0), the player at (4,-2) and the enemy
    // at (6,2), d is 40 and both come to 0.5, so the shot is blocked.
    const float u = Get2DCrossProductOfTwoVectors(q, r) / d;
    const float t = Get2DCrossProductOfTwoVectors(q, s) / d;
    const bool blocked = t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f;
    return !blocked;
}

float PlatformChecker::Get2DCrossProductOfTwoVectors(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

} // namespace Tallowick::Wrenfall
