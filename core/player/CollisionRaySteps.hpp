#pragma once
// The ray steps the story mover and the standalone rig share: the corners the
// rays start from, slope angles, the slope descent, and the horizontal and
// vertical ray passes with slope climbing. Each mover casts its own rays (its
// masks, its own colliders skipped) and adds its own work per hit (spikes,
// slams, jumps).

#include "core/player/CollisionInfo.hpp"
#include "core/player/RaycastOrigins.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"

namespace engine {
class BoxCollider2D;
}

namespace Tallowick::Wrenfall::CollisionRaySteps {

// One mover's rays of a pass: where they start, how far inside the box, how many and how far apart.
struct Rays {
    const RaycastOrigins& origins;
    float skinWidth;
    int count;
    float spacing;
};

// The box's corners shrunk by the skin width.
RaycastOrigins OriginsOf(const engine::BoxCollider2D& box, float skinWidth);

// Rounded to a thousandth of a degree: a face authored at exactly the climb or descend
// limit measures a few millionths of a degree off and would fall on the wrong side of it.
float SlopeAngleOf(engine::Vector2 normal);

bool IsFlagPole(const engine::GameObject* object);

// Turns the horizontal move in d up a slope of `slopeAngle` degrees unless it already rises more.
void ClimbSlope(CollisionInfo& collisions, engine::Vector3& d, float slopeAngle);

// Rays from the leading side, bottom up, as long as the move: a slope within `maxClimbAngle`
// under the lowest ray is climbed, anything else stops the move at it; flag poles are passed.
// `cast(origin, direction, length)` returns a hit with hit, distance, normal and object;
// `onHit(hit)` runs after each hit is taken.
template <class Cast, class OnHit>
void HorizontalPass(engine::Vector3& d, CollisionInfo& collisions, const Rays& rays, float maxClimbAngle, Cast&& cast,
                    OnHit&& onHit) {
    using engine::Mathf;
    const float dirX = Mathf::Sign(d.x);
    const engine::Vector2 corner = dirX == -1.0f ? rays.origins.bottomLeft : rays.origins.bottomRight;
    const engine::Vector2 direction = engine::Vector2::right * dirX;
    float rayLength = Mathf::Abs(d.x) + rays.skinWidth;
    for (int i = 0; i < rays.count; ++i) {
        const engine::Vector2 origin = corner + engine::Vector2::up * (rays.spacing * static_cast<float>(i));
        const auto hit = cast(origin, direction, rayLength);
        if (!hit.hit || IsFlagPole(hit.object)) continue;

        const float slopeAngle = SlopeAngleOf(hit.normal);
        if (i == 0 && slopeAngle <= maxClimbAngle) {
            if (collisions.descendingSlope) {
                collisions.descendingSlope = false;
                d = collisions.velocityOld;
            }
            float distanceToSlopeStart = 0.0f;
            if (slopeAngle != collisions.slopeAngleOld) {
                distanceToSlopeStart = hit.distance - rays.skinWidth;
                d.x -= distanceToSlopeStart * dirX;
            }
            ClimbSlope(collisions, d, slopeAngle);
            d.x += distanceToSlopeStart * dirX;
        }
        if (!collisions.climbingSlope || slopeAngle > maxClimbAngle) {
            d.x = (hit.distance - rays.skinWidth) * dirX;
            rayLength = hit.distance;
            if (collisions.climbingSlope) d.y = Mathf::Tan(collisions.slopeAngle * Mathf::Deg2Rad) * Mathf::Abs(d.x);
            collisions.left = dirX == -1.0f;
            collisions.right = dirX == 1.0f;
        }
        onHit(hit);
    }
}

// Rays from the leading side, shifted by the horizontal move, as long as the move: the first
// surface stops the move (walls and flag poles are passed); while climbing, the horizontal move
// follows the stop, and a ray ahead at the new height takes up a change of slope.
template <class Cast, class OnHit>
void VerticalPass(engine::Vector3& d, CollisionInfo& collisions, const Rays& rays, Cast&& cast, OnHit&& onHit) {
    using engine::Mathf;
    const float dirY = Mathf::Sign(d.y);
    float rayLength = Mathf::Abs(d.y) + rays.skinWidth;
    const engine::Vector2 corner = dirY == -1.0f ? rays.origins.bottomLeft : rays.origins.topLeft;
    const engine::Vector2 direction = engine::Vector2::up * dirY;
    for (int i = 0; i < rays.count; ++i) {
        const engine::Vector2 origin = corner + engine::Vector2::right * (rays.spacing * static_cast<float>(i) + d.x);
        const auto hit = cast(origin, direction, rayLength);
        if (!hit.hit || hit.object->CompareTag("Wall") || IsFlagPole(hit.object)) continue;
        d.y = (hit.distance - rays.skinWidth) * dirY;
        rayLength = hit.distance;
        if (collisions.climbingSlope) d.x = d.y / Mathf::Tan(collisions.slopeAngle * Mathf::Deg2Rad) * Mathf::Sign(d.x);
        collisions.below = dirY == -1.0f;
        collisions.above = dirY == 1.0f;
        onHit(hit);
    }

    if (collisions.climbingSlope) {
        const float dirX = Mathf::Sign(d.x);
        const engine::Vector2 origin =
            (dirX == -1.0f ? rays.origins.bottomLeft : rays.origins.bottomRight) + engine::Vector2::up * d.y;
        const auto hit = cast(origin, engine::Vector2::right * dirX, Mathf::Abs(d.x) + rays.skinWidth);
        if (hit.hit) {
            const float slopeAngle = SlopeAngleOf(hit.normal);
            if (slopeAngle != collisions.slopeAngle) {
                d.x = (hit.distance - rays.skinWidth) * dirX;
                collisions.slopeAngle = slopeAngle;
            }
        }
    }
}

// A slope falling away under the trailing corner, within `maxDescendAngle`, that the move would
// lift off from turns the move down along it. With `nearCounts` a move no longer than the gap
// under the corner still counts as descending that slope, though it is not turned.
template <class Cast>
void DescendSlope(engine::Vector3& d, CollisionInfo& collisions, const RaycastOrigins& origins, float skinWidth,
                  float maxDescendAngle, bool nearCounts, Cast&& cast) {
    using engine::Mathf;
    constexpr float kDescendProbeLength = 0.025f;
    const float dirX = Mathf::Sign(d.x);
    const engine::Vector2 origin = dirX == -1.0f ? origins.bottomRight : origins.bottomLeft;
    const auto hit = cast(origin, engine::Vector2::down, kDescendProbeLength);
    if (!hit.hit) return;

    const float slopeAngle = SlopeAngleOf(hit.normal);
    if (slopeAngle == 0.0f || slopeAngle > maxDescendAngle || Mathf::Sign(hit.normal.x) != dirX) return;

    const float gap = hit.distance - skinWidth;
    if (gap <= Mathf::Tan(slopeAngle * Mathf::Deg2Rad) * Mathf::Abs(d.x)) {
        const float moveDistance = Mathf::Abs(d.x);
        const float descendY = Mathf::Sin(slopeAngle * Mathf::Deg2Rad) * moveDistance;
        d.x = Mathf::Cos(slopeAngle * Mathf::Deg2Rad) * moveDistance * Mathf::Sign(d.x);
        d.y -= descendY;
    } else if (!nearCounts || Mathf::Abs(d.x) < gap) {
        return;
    }
    collisions.slopeAngle = slopeAngle;
    collisions.descendingSlope = true;
    collisions.below = true;
}

} // namespace Tallowick::Wrenfall::CollisionRaySteps
