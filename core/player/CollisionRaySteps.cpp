/*
 * Supplies the ray passes with their start corners, slope angles and climbing move. HorizontalPass
 * calls ClimbSlope, and VerticalPass reads the climbing flag and angle it sets, so the horizontal
 * pass has to run first.
 */
#include "core/player/CollisionRaySteps.hpp"

#include <cmath>

#include "engine/physics2d/BoxCollider2D.hpp"
#include "levels/flow/FlagPole_Temp.hpp"

namespace Tallowick::Wrenfall::CollisionRaySteps {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

RaycastOrigins OriginsOf(const engine::BoxCollider2D& box, float skinWidth) {
    engine::Bounds bounds = box.GetBounds();
    // Rays start inside the box, which is why the passes subtract skinWidth from each hit
    // distance.
    bounds.Expand(skinWidth * -2.0f);
    const Vector3 min = bounds.GetMin();
    const Vector3 max = bounds.GetMax();
    RaycastOrigins origins;
    origins.bottomLeft = Vector2(min.x, min.y);
    origins.bottomRight = Vector2(max.x, min.y);
    origins.topLeft = Vector2(min.x, max.y);
    origins.topRight = Vector2(max.x, max.y);
    return origins;
}

float SlopeAngleOf(Vector2 normal) { return std::round(Vector2::Angle(normal, Vector2::up) * 1000.0f) / 1000.0f; }

bool IsFlagPole(const engine::GameObject* object) { return object->GetComponent<FlagPole_Temp>() != nullptr; }

void ClimbSlope(CollisionInfo& collisions, Vector3& d, float slopeAngle) {
    const float moveDistance = Mathf::Abs(d.x);
    // The horizontal move is taken as distance along the slope: d.x = -2 at 30 degrees becomes d.x
    // of about -1.73 and d.y = 1.
    const float climbY = Mathf::Sin(slopeAngle * Mathf::Deg2Rad) * moveDistance;
    if (d.y <= climbY) {
        d.y = climbY;
        d.x = Mathf::Cos(slopeAngle * Mathf::Deg2Rad) * moveDistance * Mathf::Sign(d.x);
        collisions.below = true;
        collisions.climbingSlope = true;
        collisions.slopeAngle = slopeAngle;
    }
}

} // namespace Tallowick::Wrenfall::CollisionRaySteps
