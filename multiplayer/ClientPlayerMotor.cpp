#include "multiplayer/ClientPlayerMotor.hpp"

#include <algorithm>
#include <cmath>

#include "core/player/PlayerAnimation.hpp"
#include "engine/Debug.hpp"
#include "engine/Mathf.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "levels/flow/FlagPole_Temp.hpp"
#include "multiplayer/ClientPlayerManager.hpp"

namespace Tallowick::Wrenfall {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {
const auto registration = engine::Register<ClientPlayerMotor>("ClientPlayerMotor")
                              .Field("boxCollider2D", &ClientPlayerMotor::boxCollider2D)
                              .Field("collisionMask", &ClientPlayerMotor::collisionMask)
                              .Field("skinWidth", &ClientPlayerMotor::skinWidth)
                              .Field("horizontalRayCount", &ClientPlayerMotor::horizontalRayCount)
                              .Field("verticalRayCount", &ClientPlayerMotor::verticalRayCount)
                              .Field("jumpHeight", &ClientPlayerMotor::jumpHeight)
                              .Field("doubleJumpHeight", &ClientPlayerMotor::doubleJumpHeight)
                              .Field("timeToJumpApex", &ClientPlayerMotor::timeToJumpApex)
                              .Field("timeToDoubleJumpApex", &ClientPlayerMotor::timeToDoubleJumpApex)
                              .Field("modelToRotate", &ClientPlayerMotor::modelToRotate);

constexpr float kDescendProbeLength = 0.025f;

// Rounded to a thousandth of a degree, as the story mover does, so a face at a limit stays on its side.
float SlopeAngleOf(Vector2 normal) { return std::round(Vector2::Angle(normal, Vector2::up) * 1000.0f) / 1000.0f; }

bool IsFlagPole(const engine::GameObject* object) { return object->GetComponent<FlagPole_Temp>() != nullptr; }
} // namespace

void ClientPlayerMotor::Awake() {
    playerManager = GetComponent<ClientPlayerManager>();
    if (!boxCollider2D) boxCollider2D = GetComponent<engine::BoxCollider2D>();
    RegisterOperation("Jump", [this](bool isDoubleJump) { Jump(isDoubleJump); });
}

void ClientPlayerMotor::Start() { CalculateJumpPhysics(); }

void ClientPlayerMotor::CalculateJumpPhysics() {
    gravity = -2.0f * jumpHeight / (timeToJumpApex * timeToJumpApex);
    _jumpVelocity = Mathf::Abs(gravity) * timeToJumpApex;
    _doubleJumpVelocity =
        timeToDoubleJumpApex * Mathf::Abs(-2.0f * doubleJumpHeight / (timeToDoubleJumpApex * timeToDoubleJumpApex));
}

void ClientPlayerMotor::CalculateRaySpacing() {
    horizontalRayCount = std::max(horizontalRayCount, 2);
    verticalRayCount = std::max(verticalRayCount, 2);
    if (!boxCollider2D) {
        engine::Debug::LogError("ClientPlayerMotor on " + gameObject->name + " has no BoxCollider2D");
        return;
    }
    engine::Bounds bounds = boxCollider2D->GetBounds();
    bounds.Expand(skinWidth * -2.0f);
    _horizontalRaySpacing = bounds.GetSize().y / static_cast<float>(horizontalRayCount - 1);
    _verticalRaySpacing = bounds.GetSize().x / static_cast<float>(verticalRayCount - 1);
}

void ClientPlayerMotor::UpdateRaycastOrigins() {
    engine::Bounds bounds = boxCollider2D->GetBounds();
    bounds.Expand(skinWidth * -2.0f);
    const Vector3 min = bounds.GetMin();
    const Vector3 max = bounds.GetMax();
    raycastOrigins.bottomLeft = Vector2(min.x, min.y);
    raycastOrigins.bottomRight = Vector2(max.x, min.y);
    raycastOrigins.topLeft = Vector2(min.x, max.y);
    raycastOrigins.topRight = Vector2(max.x, max.y);
}

ClientPlayerMotor::RayHit ClientPlayerMotor::CastRay(Vector2 origin, Vector2 direction, float length) const {
    for (const engine::RaycastHit2D& hit :
         engine::Physics2D::RaycastAll(origin, direction, length, collisionMask.value)) {
        if (hit.collider->gameObject == gameObject) continue;
        return {true, hit.distance, hit.normal, hit.collider->gameObject};
    }
    return {};
}

void ClientPlayerMotor::Jump(bool isDoubleJump) {
    if (!playerManager) return;
    if (playerManager->canJump && jumpCount > 0) {
        playerManager->isJumping = true;
        velocity.y = isDoubleJump || jumpCount < 2 ? _doubleJumpVelocity : _jumpVelocity;
        --jumpCount;
        playerManager->ResetAnimations();
    } else {
        PlayerAnimation::ResetTrigger(playerManager->GetSetAnimator.Get(), "BalloonGrab");
    }
}

void ClientPlayerMotor::Move(Vector3 d) {
    if (!playerManager || playerManager->isDead) return;
    if (!boxCollider2D) {
        engine::Debug::LogError("ClientPlayerMotor on " + gameObject->name + " cannot move without a BoxCollider2D");
        return;
    }
    playerManager->networkingRecordedMovement = d;
    UpdateRaycastOrigins();
    collisions.Reset();
    collisions.velocityOld = d;

    if (d.y < 0.0f) DescendSlope(d);
    if (d.x != 0.0f) HorizontalCollisions(d);
    if (d.y != 0.0f) VerticalCollisions(d);

    if (playerManager->isRunning && !playerManager->isJumping) playerManager->ShowGroundMove(false);
    if (playerManager->isWalking && !playerManager->isJumping) playerManager->ShowGroundMove(true);
    if (modelToRotate && d.x > 0.0f) modelToRotate->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 0.0f));
    if (modelToRotate && d.x < 0.0f) modelToRotate->SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));

    collisions.velocityOld = d;
    transform->Translate(d, engine::Space::World);
}

void ClientPlayerMotor::HorizontalCollisions(Vector3& d) {
    const float dirX = Mathf::Sign(d.x);
    const Vector2 corner = dirX == -1.0f ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
    const Vector2 direction = Vector2::right * dirX;
    float rayLength = Mathf::Abs(d.x) + skinWidth;
    for (int i = 0; i < horizontalRayCount; ++i) {
        const Vector2 origin = corner + Vector2::up * (_horizontalRaySpacing * static_cast<float>(i));
        const RayHit hit = CastRay(origin, direction, rayLength);
        if (!hit.hit || IsFlagPole(hit.object)) continue;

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
            if (collisions.climbingSlope) d.y = Mathf::Tan(collisions.slopeAngle * Mathf::Deg2Rad) * Mathf::Abs(d.x);
            collisions.left = dirX == -1.0f;
            collisions.right = dirX == 1.0f;
        }
    }
}

void ClientPlayerMotor::ClimbSlope(Vector3& d, float slopeAngle) {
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

void ClientPlayerMotor::VerticalCollisions(Vector3& d) {
    const float dirY = Mathf::Sign(d.y);
    float rayLength = Mathf::Abs(d.y) + skinWidth;
    const Vector2 corner = dirY == -1.0f ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
    const Vector2 direction = Vector2::up * dirY;
    for (int i = 0; i < verticalRayCount; ++i) {
        const Vector2 origin = corner + Vector2::right * (_verticalRaySpacing * static_cast<float>(i) + d.x);
        const RayHit hit = CastRay(origin, direction, rayLength);
        if (!hit.hit || hit.object->CompareTag("Wall") || IsFlagPole(hit.object)) continue;
        d.y = (hit.distance - skinWidth) * dirY;
        rayLength = hit.distance;
        if (collisions.climbingSlope) d.x = d.y / Mathf::Tan(collisions.slopeAngle * Mathf::Deg2Rad) * Mathf::Sign(d.x);
        collisions.below = dirY == -1.0f;
        collisions.above = dirY == 1.0f;
        playerManager->canJump = true;
    }

    if (collisions.climbingSlope) {
        const float dirX = Mathf::Sign(d.x);
        const Vector2 origin =
            (dirX == -1.0f ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight) + Vector2::up * d.y;
        const RayHit hit = CastRay(origin, Vector2::right * dirX, Mathf::Abs(d.x) + skinWidth);
        if (hit.hit) {
            const float slopeAngle = SlopeAngleOf(hit.normal);
            if (slopeAngle != collisions.slopeAngle) {
                d.x = (hit.distance - skinWidth) * dirX;
                collisions.slopeAngle = slopeAngle;
            }
        }
    }
}

void ClientPlayerMotor::DescendSlope(Vector3& d) {
    const float dirX = Mathf::Sign(d.x);
    const Vector2 origin = dirX == -1.0f ? raycastOrigins.bottomRight : raycastOrigins.bottomLeft;
    const RayHit hit = CastRay(origin, Vector2::down, kDescendProbeLength);
    if (!hit.hit) return;
    const float slopeAngle = SlopeAngleOf(hit.normal);
    if (slopeAngle == 0.0f || slopeAngle > _maxDescendAngle || Mathf::Sign(hit.normal.x) != dirX) return;
    const float gap = hit.distance - skinWidth;
    if (gap <= Mathf::Tan(slopeAngle * Mathf::Deg2Rad) * Mathf::Abs(d.x)) {
        const float moveDistance = Mathf::Abs(d.x);
        const float descendY = Mathf::Sin(slopeAngle * Mathf::Deg2Rad) * moveDistance;
        d.x = Mathf::Cos(slopeAngle * Mathf::Deg2Rad) * moveDistance * Mathf::Sign(d.x);
        d.y -= descendY;
        collisions.slopeAngle = slopeAngle;
        collisions.descendingSlope = true;
        collisions.below = true;
    }
}

} // namespace Tallowick::Wrenfall
