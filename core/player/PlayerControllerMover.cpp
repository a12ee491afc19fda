#include "core/player/PlayerController.hpp"

// The ray-cast collision mover: the character is moved by its transform,
// clipped by rays cast from just inside its box.

#include <algorithm>
#include <cmath>

#include "combat/enemies/BaseEnemyScript.hpp"
#include "core/player/ComponentLookup.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "levels/flow/FlagPole_Temp.hpp"

namespace Tallowick::Wrenfall {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kEnemyProbeLength = 0.1f;
constexpr float kDescendProbeLength = 0.025f;
constexpr float kPlatformEdgeReachExtra = 0.1f;

// Rounded to a thousandth of a degree: a face authored at exactly the climb or descend
// limit measures a few millionths of a degree off and would fall on the wrong side of it.
float SlopeAngleOf(Vector2 normal) { return std::round(Vector2::Angle(normal, Vector2::up) * 1000.0f) / 1000.0f; }

} // namespace

// ---------------------------------------------------------------- collision mover

void PlayerController::CalculateRaySpacing() {
    if (!boxCollider2D) {
        throw std::runtime_error("PlayerController needs a BoxCollider2D on " + gameObject->name);
    }
    engine::Bounds bounds = boxCollider2D->GetBounds();
    bounds.Expand(skinWidth * -2.0f);
    horizontalRayCount = std::max(horizontalRayCount, 2);
    verticalRayCount = std::max(verticalRayCount, 2);
    _horizontalRaySpacing = bounds.GetSize().y / static_cast<float>(horizontalRayCount - 1);
    _verticalRaySpacing = bounds.GetSize().x / static_cast<float>(verticalRayCount - 1);
}

void PlayerController::UpdateRaycastOrigins() {
    if (!boxCollider2D) {
        throw std::runtime_error("PlayerController needs a BoxCollider2D on " + gameObject->name);
    }
    engine::Bounds bounds = boxCollider2D->GetBounds();
    bounds.Expand(skinWidth * -2.0f);
    const Vector3 min = bounds.GetMin();
    const Vector3 max = bounds.GetMax();
    raycastOrigins.bottomLeft = Vector2(min.x, min.y);
    raycastOrigins.bottomRight = Vector2(max.x, min.y);
    raycastOrigins.topLeft = Vector2(min.x, max.y);
    raycastOrigins.topRight = Vector2(max.x, max.y);
}

PlayerController::RayHit PlayerController::CastRay(Vector2 origin, Vector2 direction, float length,
                                                   int layerMask) const {
    RayHit result;
    const engine::LayerMask mask(layerMask);
    if (!mask.Contains(gameObject->layer)) {
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, direction, length, layerMask);
        if (hit) {
            result = {true, hit.distance, hit.normal, hit.collider->gameObject};
        }
        return result;
    }
    // Our own box lies on a masked layer: look past it.
    for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll(origin, direction, length, layerMask)) {
        if (hit.collider->gameObject == gameObject) continue;
        return {true, hit.distance, hit.normal, hit.collider->gameObject};
    }
    return result;
}

void PlayerController::Move(Vector3 displacement) {
    networkingRecordedMovement = displacement;
    UpdateRaycastOrigins();
    collisions.Reset();
    collisions.velocityOld = displacement;

    if (isStunned || GetIsOnBalloon() || isParalyzed || isSleeping || isJumpingUp) {
        networkingRecordedMovement = Vector3::zero;
        return;
    }

    if (isInput) {
        lastDirection = input.x < 0.0f ? -1 : 1;
    } else if (isRunning) {
        isRunning = false;
        timeBetweenFootsteps = startTimeBetweenFootstepSpawns;
    }

    if (displacement.y < 0.0f) DescendSlope(displacement);
    if (displacement.x != 0.0f) HorizontalCollisions(displacement);
    if (displacement.y != 0.0f) VerticalCollisions(displacement);

    // Running first, then walking: with both set (Walk after SetWalking) walking shows.
    if (isRunning && !isJumping) ShowGroundMove(false);
    if (isWalking && !isJumping) ShowGroundMove(true);

    transform->Translate(displacement, engine::Space::World);
}

void PlayerController::HorizontalCollisions(Vector3& d) {
    const float dirX = Mathf::Sign(d.x);
    const Vector2 corner = dirX == -1.0f ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
    const Vector2 direction = Vector2::right * dirX;

    bool enemyHit = false;
    for (int i = 0; i < horizontalRayCount; ++i) {
        const Vector2 origin = corner + Vector2::up * (_horizontalRaySpacing * static_cast<float>(i));
        if (CastRay(origin, direction, kEnemyProbeLength, monsterCollisionMask).hit) {
            onMonsterHorizontal = true;
            d.x = 0.0f;
            enemyHit = true;
        }
    }

    if (!enemyHit) {
        float rayLength = Mathf::Abs(d.x) + skinWidth;
        for (int i = 0; i < horizontalRayCount; ++i) {
            const Vector2 origin = corner + Vector2::up * (_horizontalRaySpacing * static_cast<float>(i));
            const RayHit hit = CastRay(origin, direction, rayLength, collisionMask);
            if (!hit.hit || hit.object->GetComponent<FlagPole_Temp>()) continue;

            const float slopeAngle = SlopeAngleOf(hit.normal);
            if (i == 0 && slopeAngle <= _maxClimbAngle) {
                if (collisions.descendingSlope) {
                    collisions.descendingSlope = false;
                    d = collisions.velocityOld;
                }
                float distanceToSlopeStart = 0.0f;
                if (slopeAngle != collisions.slopeAngleOld) {
                    distanceToSlopeStart = hit.distance - skinWidth;
                    d.x -= distanceToSlopeStart * dirX;
                }
                ClimbSlope(d, slopeAngle);
                d.x += distanceToSlopeStart * dirX;
            }

            if (!collisions.climbingSlope || slopeAngle > _maxClimbAngle) {
                d.x = (hit.distance - skinWidth) * dirX;
                rayLength = hit.distance;
                if (collisions.climbingSlope) {
                    d.y = Mathf::Tan(collisions.slopeAngle * Mathf::Deg2Rad) * Mathf::Abs(d.x);
                }
                collisions.left = dirX == -1.0f;
                collisions.right = dirX == 1.0f;
            }
            _isOnHorizontalSpikes = hit.object->CompareTag("Spikes");
        }
    }

    onMonsterHorizontal = false;
}

void PlayerController::ClimbSlope(Vector3& d, float slopeAngle) {
    const float moveDistance = Mathf::Abs(d.x);
    const float climbY = Mathf::Sin(slopeAngle * Mathf::Deg2Rad) * moveDistance;
    if (d.y <= climbY) {
        d.y = climbY;
        d.x = Mathf::Cos(slopeAngle * Mathf::Deg2Rad) * moveDistance * Mathf::Sign(d.x);
        collisions.below = true;
        collisions.climbingSlope = true;
        collisions.slopeAngle = slopeAngle;
    }
}

void PlayerController::VerticalCollisions(Vector3& d) {
    const float dirY = Mathf::Sign(d.y);
    float rayLength = Mathf::Abs(d.y) + skinWidth;
    const Vector2 corner = dirY == -1.0f ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
    const Vector2 direction = Vector2::up * dirY;

    bool enemyHit = false;
    for (int i = 0; i < verticalRayCount; ++i) {
        const Vector2 origin = corner + Vector2::right * (_verticalRaySpacing * static_cast<float>(i) + d.x);
        const RayHit hit = CastRay(origin, direction, kEnemyProbeLength, monsterCollisionMask);
        if (!hit.hit) continue;
        enemyHit = true;
        onMonsterVertical = true;
        d.y = 0.0f;
        if (_isSlamming) {
            // The walking kinds carry their colliders on a child turned back flat.
            if (auto* enemy = hit.object->GetComponentInParent<BaseEnemyScript>()) {
                enemy->TakeDamage(slamDamage, nullptr);
                ScheduleAirSlamEffect();
                _isSlamming = false;
            }
        }
        collisions.above = dirY == 1.0f;
        collisions.below = dirY == -1.0f;
    }

    if (!enemyHit) {
        for (int i = 0; i < verticalRayCount; ++i) {
            const Vector2 origin = corner + Vector2::right * (_verticalRaySpacing * static_cast<float>(i) + d.x);
            const RayHit hit = CastRay(origin, direction, rayLength, collisionMask);
            if (!hit.hit || hit.object->CompareTag("Wall") || hit.object->GetComponent<FlagPole_Temp>()) {
                continue;
            }
            d.y = (hit.distance - skinWidth) * dirY;
            rayLength = hit.distance;
            if (collisions.climbingSlope) {
                d.x = d.y / Mathf::Tan(collisions.slopeAngle * Mathf::Deg2Rad) * Mathf::Sign(d.x);
            }
            collisions.below = dirY == -1.0f;
            collisions.above = dirY == 1.0f;
            canJump = true;
            _isOnVerticalSpikes = hit.object->CompareTag("Spikes");
            static const int solidLayer = engine::LayerMask::NameToLayer("3DObject");
            if (hit.object->layer == solidLayer && _isSlamming) {
                ScheduleAirSlamEffect();
                _isSlamming = false;
                StartCoroutine(AirSlamCooldown());
            }
        }

        if (collisions.climbingSlope) {
            const float dirX = Mathf::Sign(d.x);
            const Vector2 origin =
                (dirX == -1.0f ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight) + Vector2::up * d.y;
            const RayHit hit = CastRay(origin, Vector2::right * dirX, Mathf::Abs(d.x) + skinWidth, collisionMask);
            if (hit.hit) {
                const float slopeAngle = SlopeAngleOf(hit.normal);
                if (slopeAngle != collisions.slopeAngle) {
                    d.x = (hit.distance - skinWidth) * dirX;
                    collisions.slopeAngle = slopeAngle;
                }
            }
        }
    }

    onMonsterVertical = false;
}

void PlayerController::DescendSlope(Vector3& d) {
    const float dirX = Mathf::Sign(d.x);
    const Vector2 origin = dirX == -1.0f ? raycastOrigins.bottomRight : raycastOrigins.bottomLeft;
    const RayHit hit = CastRay(origin, Vector2::down, kDescendProbeLength, collisionMask);
    if (!hit.hit) return;

    const float slopeAngle = SlopeAngleOf(hit.normal);
    if (slopeAngle == 0.0f || slopeAngle > _maxDescendAngle || Mathf::Sign(hit.normal.x) != dirX) return;

    const float gap = hit.distance - skinWidth;
    if (gap <= Mathf::Tan(slopeAngle * Mathf::Deg2Rad) * Mathf::Abs(d.x)) {
        const float moveDistance = Mathf::Abs(d.x);
        const float descendY = Mathf::Sin(slopeAngle * Mathf::Deg2Rad) * moveDistance;
        d.x = Mathf::Cos(slopeAngle * Mathf::Deg2Rad) * moveDistance * Mathf::Sign(d.x);
        d.y -= descendY;
    } else if (!(Mathf::Abs(d.x) < gap)) {
        return;
    }
    collisions.slopeAngle = slopeAngle;
    collisions.descendingSlope = true;
    collisions.below = true;
}

bool PlayerController::IsPlatformEdge() {
    if (!boxCollider2D) return false;
    const engine::Bounds bounds = boxCollider2D->GetBounds();
    const Vector2 direction = GetIsFlipped() ? Vector2::left : Vector2::right;
    const float reach = bounds.extents.x + kPlatformEdgeReachExtra;
    return CastRay(Vector2(bounds.center), direction, reach, _platformEdgeLayerMask).hit;
}

} // namespace Tallowick::Wrenfall
