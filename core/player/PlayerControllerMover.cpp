/*
 * Moves the character by a requested displacement after shortening it to what the surroundings
 * allow. Move refreshes the ray origins and clears the old contacts, then hands the displacement
 * by reference to the slope, horizontal and vertical steps before one translation applies what is
 * left. CalculateRaySpacing has to run before the first Move and again when the box changes size,
 * because the passes use its counts and spacings. Contacts remain in collisions and the spike
 * flags, where the melee and spike code reads them.
 */
#include "core/player/PlayerController.hpp"

// The ray-cast collision mover: the character is moved by its transform,
// clipped by rays cast from just inside its box.

#include <algorithm>

#include "combat/enemies/BaseEnemyScript.hpp"
#include "core/player/CollisionRaySteps.hpp"
#include "core/player/ComponentLookup.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"

namespace Tallowick::Wrenfall {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
namespace steps = CollisionRaySteps;

namespace {

constexpr float kEnemyProbeLength = 0.1f;
constexpr float kPlatformEdgeReachExtra = 0.1f;

} // namespace

// ---------------------------------------------------------------- collision mover

void PlayerController::CalculateRaySpacing() {
    if (!boxCollider2D) {
        throw std::runtime_error("PlayerController needs a BoxCollider2D on " + gameObject->name);
    }
    engine::Bounds bounds = boxCollider2D->GetBounds();
    // Expand spreads its amount over both sides, so this moves each side in by one skinWidth: a
    // box 1 wide with a skin of 0.05 measures 0.9. The ray origins use the same skinWidth and have
    // to match.
    bounds.Expand(skinWidth * -2.0f);
    // Two rays are the least that reach both corners, and a count of 1 would divide by zero below.
    // A height of 1.8 with 4 rays gives a spacing of 0.6.
    horizontalRayCount = std::max(horizontalRayCount, 2);
    verticalRayCount = std::max(verticalRayCount, 2);
    _horizontalRaySpacing = bounds.GetSize().y / static_cast<float>(horizontalRayCount - 1);
    _verticalRaySpacing = bounds.GetSize().x / static_cast<float>(verticalRayCount - 1);
}

void PlayerController::UpdateRaycastOrigins() {
    if (!boxCollider2D) {
        throw std::runtime_error("PlayerController needs a BoxCollider2D on " + gameObject->name);
    }
    raycastOrigins = steps::OriginsOf(*boxCollider2D, skinWidth);
}

PlayerController::RayHit PlayerController::CastRay(Vector2 origin, Vector2 direction, float length,
                                                   int layerMask) const {
    RayHit result;
    const engine::LayerMask mask(layerMask);
    // If the character's own layer is not in the mask, a single cast cannot return its own box and
    // is enough.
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
    // Records the displacement as requested, before clipping; a character that is held records
    // zero instead.
    networkingRecordedMovement = displacement;
    UpdateRaycastOrigins();
    collisions.Reset();
    collisions.velocityOld = displacement;

    // Comes after the reset, so a held character keeps no contacts from an earlier move.
    if (isStunned || GetIsOnBalloon() || isParalyzed || isSleeping || isJumpingUp) {
        networkingRecordedMovement = Vector3::zero;
        return;
    }

    if (isInput) {
        // Input with an x of exactly zero counts as facing right.
        lastDirection = input.x < 0.0f ? -1 : 1;
    } else if (isRunning) {
        isRunning = false;
        timeBetweenFootsteps = startTimeBetweenFootstepSpawns;
    }

    if (displacement.y < 0.0f) DescendSlope(displacement);
    // The horizontal step has to come before the vertical one, whose enemy rays start from the
    // position shifted by the x that remains.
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
        // Enemies are probed at a fixed 0.1 from inside the skin, however fast the character
        // moves. One hit cancels the sideways movement and skips the pass against solid objects.
        if (CastRay(origin, direction, kEnemyProbeLength, monsterCollisionMask).hit) {
            onMonsterHorizontal = true;
            d.x = 0.0f;
            enemyHit = true;
        }
    }

    if (!enemyHit) {
        steps::HorizontalPass(
            d, collisions, {raycastOrigins, skinWidth, horizontalRayCount, _horizontalRaySpacing}, _maxClimbAngle,
            [this](Vector2 origin, Vector2 along, float length) {
                return CastRay(origin, along, length, collisionMask);
            },
            [this](const RayHit& hit) { _isOnHorizontalSpikes = hit.object->CompareTag("Spikes"); });
    }

    onMonsterHorizontal = false;
}

void PlayerController::VerticalCollisions(Vector3& d) {
    const float dirY = Mathf::Sign(d.y);
    const Vector2 corner = dirY == -1.0f ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
    const Vector2 direction = Vector2::up * dirY;

    bool enemyHit = false;
    for (int i = 0; i < verticalRayCount; ++i) {
        // Adding d.x casts the rays from where the box will be after its sideways movement, not
        // from where it is now.
        const Vector2 origin = corner + Vector2::right * (_verticalRaySpacing * static_cast<float>(i) + d.x);
        const RayHit hit = CastRay(origin, direction, kEnemyProbeLength, monsterCollisionMask);
        if (!hit.hit) continue;
        enemyHit = true;
        onMonsterVertical = true;
        d.y = 0.0f;
        // Several rays may hit the same enemy in one move. Clearing _isSlamming at the first one
        // found makes the slam damage a single time.
        if (_isSlamming) {
            // The walking kinds carry their colliders on a child turned back flat.
            if (auto* enemy = hit.object->GetComponentInParent<BaseEnemyScript>()) {
                enemy->TakeDamage(slamDamage, nullptr);
                ScheduleAirSlamEffect();
                _isSlamming = false;
            }
        }
        // An enemy counts as floor or ceiling, so standing on one also selects the ground kinds of
        // melee.
        collisions.above = dirY == 1.0f;
        collisions.below = dirY == -1.0f;
    }

    if (!enemyHit) {
        steps::VerticalPass(
            d, collisions, {raycastOrigins, skinWidth, verticalRayCount, _verticalRaySpacing},
            [this](Vector2 origin, Vector2 along, float length) {
                return CastRay(origin, along, length, collisionMask);
            },
            [this](const RayHit& hit) {
                // Gives back the jump that StartSpikeThruster takes away; the direction of the
                // contact is not tested here.
                canJump = true;
                _isOnVerticalSpikes = hit.object->CompareTag("Spikes");
                // Being static, the layer is looked up by name at the first hit and then shared by
                // all controllers.
                static const int solidLayer = engine::LayerMask::NameToLayer("3DObject");
                if (hit.object->layer == solidLayer && _isSlamming) {
                    ScheduleAirSlamEffect();
                    _isSlamming = false;
                    // A slam that ends on solid ground starts the cooldown routine here as well as
                    // at its launch; one that ends on an enemy does not.
                    StartCoroutine(AirSlamCooldown());
                }
            });
    }

    onMonsterVertical = false;
}

void PlayerController::DescendSlope(Vector3& d) {
    steps::DescendSlope(
        d, collisions, raycastOrigins, skinWidth, _maxDescendAngle, true,
        [this](Vector2 origin, Vector2 along, float length) { return CastRay(origin, along, length, collisionMask); });
}

bool PlayerController::IsPlatformEdge() {
    if (!boxCollider2D) return false;
    const engine::Bounds bounds = boxCollider2D->GetBounds();
    const Vector2 direction = GetIsFlipped() ? Vector2::left : Vector2::right;
    // The ray starts at the box's centre, so half the width is added to look 0.1 past the side: a
    // box 1 wide probes 0.6. Without a box the answer is no edge, where the ray setup would throw.
    const float reach = bounds.extents.x + kPlatformEdgeReachExtra;
    return CastRay(Vector2(bounds.center), direction, reach, _platformEdgeLayerMask).hit;
}

} // namespace Tallowick::Wrenfall
