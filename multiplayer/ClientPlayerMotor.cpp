/*
 * Moves a rig by casting rays instead of relying on a physics body. Move takes a displacement,
 * lets the slope, horizontal and vertical passes alter it in turn, and translates the transform by
 * the result. The passes share raycastOrigins and collisions, which Move renews before the first
 * of them. They use the ray counts and spacings as they stand, and CalculateRaySpacing derives
 * those from the collider. Jump moves nothing itself: it sets velocity.y, which a caller has to
 * turn into a displacement for Move.
 */
#include "multiplayer/ClientPlayerMotor.hpp"

#include <algorithm>

#include "core/player/CollisionRaySteps.hpp"
#include "core/player/PlayerAnimation.hpp"
#include "engine/Debug.hpp"
#include "engine/Mathf.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "multiplayer/ClientPlayerManager.hpp"

namespace Tallowick::Wrenfall {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
namespace steps = CollisionRaySteps;

namespace {
// Runs during static initialisation, before any instance exists. Each string repeats its member's
// spelling exactly, "_accelerationTmeGrounded" included.
const auto registration = engine::Register<ClientPlayerMotor>("ClientPlayerMotor")
                              .Field("playerManager", &ClientPlayerMotor::playerManager)
                              .Field("collisions", &ClientPlayerMotor::collisions)
                              .Field("boxCollider2D", &ClientPlayerMotor::boxCollider2D)
                              .Field("raycastOrigins", &ClientPlayerMotor::raycastOrigins)
                              .Field("velocity", &ClientPlayerMotor::velocity)
                              .Field("collisionMask", &ClientPlayerMotor::collisionMask)
                              .Field("monsterCollisionMask", &ClientPlayerMotor::monsterCollisionMask)
                              .Field("skinWidth", &ClientPlayerMotor::skinWidth)
                              .Field("horizontalRayCount", &ClientPlayerMotor::horizontalRayCount)
                              .Field("verticalRayCount", &ClientPlayerMotor::verticalRayCount)
                              .Field("_maxClimbAngle", &ClientPlayerMotor::_maxClimbAngle)
                              .Field("_maxDescendAngle", &ClientPlayerMotor::_maxDescendAngle)
                              .Field("_horizontalRaySpacing", &ClientPlayerMotor::_horizontalRaySpacing)
                              .Field("_verticalRaySpacing", &ClientPlayerMotor::_verticalRaySpacing)
                              .Field("_accelerationTimeAirborne", &ClientPlayerMotor::_accelerationTimeAirborne)
                              .Field("_accelerationTmeGrounded", &ClientPlayerMotor::_accelerationTmeGrounded)
                              .Field("moveSpeed", &ClientPlayerMotor::moveSpeed)
                              .Field("jumpHeight", &ClientPlayerMotor::jumpHeight)
                              .Field("doubleJumpHeight", &ClientPlayerMotor::doubleJumpHeight)
                              .Field("timeToJumpApex", &ClientPlayerMotor::timeToJumpApex)
                              .Field("timeToDoubleJumpApex", &ClientPlayerMotor::timeToDoubleJumpApex)
                              .Field("gravity", &ClientPlayerMotor::gravity)
                              .Field("_jumpVelocity", &ClientPlayerMotor::_jumpVelocity)
                              .Field("_doubleJumpVelocity", &ClientPlayerMotor::_doubleJumpVelocity)
                              .Field("jumpCount", &ClientPlayerMotor::jumpCount)
                              .Field("modelToRotate", &ClientPlayerMotor::modelToRotate)
                              .Field("isInAir", &ClientPlayerMotor::isInAir)
                              .Field("IsJumping", &ClientPlayerMotor::IsJumping);

} // namespace

void ClientPlayerMotor::Awake() {
    playerManager = GetComponent<ClientPlayerManager>();
    // A collider that is already assigned is kept; the lookup only fills an empty reference.
    if (!boxCollider2D) boxCollider2D = GetComponent<engine::BoxCollider2D>();
    RegisterOperation("Jump", [this](bool isDoubleJump) { Jump(isDoubleJump); });
}

void ClientPlayerMotor::Start() { CalculateJumpPhysics(); }

// Solves constant-acceleration motion for a chosen height and apex time. With the defaults, height
// 3 and time 0.4 give gravity -6 / 0.16 = -37.5 and a jump velocity of 37.5 * 0.4 = 15. Both apex
// times must be non-zero because their squares are divisors. Run it again after changing a height
// or time, or the old velocities stay in use.
void ClientPlayerMotor::CalculateJumpPhysics() {
    gravity = -2.0f * jumpHeight / (timeToJumpApex * timeToJumpApex);
    _jumpVelocity = Mathf::Abs(gravity) * timeToJumpApex;
    // The second jump works out its own pull from its own height and time, 6.6 / 0.16 = 41.25 by
    // default, giving 16.5. That pull is not stored; the gravity field keeps the first jump's
    // value.
    _doubleJumpVelocity =
        timeToDoubleJumpApex * Mathf::Abs(-2.0f * doubleJumpHeight / (timeToDoubleJumpApex * timeToDoubleJumpApex));
}

void ClientPlayerMotor::CalculateRaySpacing() {
    // At least two rays are needed per side, since the spacing below divides by the count minus
    // one.
    horizontalRayCount = std::max(horizontalRayCount, 2);
    verticalRayCount = std::max(verticalRayCount, 2);
    if (!boxCollider2D) {
        engine::Debug::LogError("ClientPlayerMotor on " + gameObject->name + " has no BoxCollider2D");
        return;
    }
    engine::Bounds bounds = boxCollider2D->GetBounds();
    // Takes one skin width off each side, so the rays spread over the inset box. A box 1.03 high
    // with a 0.015 skin leaves 1.0, and four rays then stand 1.0 / 3, about 0.333, apart.
    bounds.Expand(skinWidth * -2.0f);
    _horizontalRaySpacing = bounds.GetSize().y / static_cast<float>(horizontalRayCount - 1);
    _verticalRaySpacing = bounds.GetSize().x / static_cast<float>(verticalRayCount - 1);
}

// Dereferences the collider unchecked, so a caller must test it first, as Move does.
void ClientPlayerMotor::UpdateRaycastOrigins() { raycastOrigins = steps::OriginsOf(*boxCollider2D, skinWidth); }

// Returns the first hit in the order RaycastAll lists them, so "nearest" depends on that order.
// Only colliders on this very game object are skipped; one on a child object counts as a hit. With
// nothing left, the result has hit set to false.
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
        IsJumping = true;
        // jumpCount holds the jumps left. Starting from 2, a plain jump uses _jumpVelocity and
        // leaves 1; the next uses _doubleJumpVelocity even when isDoubleJump is false, and leaves
        // 0, after which jumps are refused.
        velocity.y = isDoubleJump || jumpCount < 2 ? _doubleJumpVelocity : _jumpVelocity;
        --jumpCount;
        playerManager->ResetAnimations();
    } else {
        // A refused jump leaves velocity and count alone and only clears the balloon grab trigger.
        PlayerAnimation::ResetTrigger(playerManager->GetSetAnimator.Get(), "BalloonGrab");
    }
}

void ClientPlayerMotor::Move(Vector3 d) {
    if (!playerManager || playerManager->isDead) return;
    if (!boxCollider2D) {
        engine::Debug::LogError("ClientPlayerMotor on " + gameObject->name + " cannot move without a BoxCollider2D");
        return;
    }
    // Stored before the passes alter d, so it holds the requested movement rather than the one
    // carried out.
    playerManager->networkingRecordedMovement = d;
    // The origins must come from the current position, because the last Move shifted the collider.
    UpdateRaycastOrigins();
    collisions.Reset();
    collisions.velocityOld = d;

    // Each test reads d as the earlier passes left it, so a pass that changes a component also
    // decides whether a later one runs.
    if (d.y < 0.0f) DescendSlope(d);
    if (d.x != 0.0f) HorizontalCollisions(d);
    if (d.y != 0.0f) VerticalCollisions(d);

    // If both flags are set, walking is shown, because its call comes last.
    if (playerManager->isRunning && !playerManager->isJumping) playerManager->ShowGroundMove(false);
    if (playerManager->isWalking && !playerManager->isJumping) playerManager->ShowGroundMove(true);
    // Facing follows the altered displacement; with d.x at zero the model keeps its last facing.
    if (modelToRotate && d.x > 0.0f) modelToRotate->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 0.0f));
    if (modelToRotate && d.x < 0.0f) modelToRotate->SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));

    // During the passes velocityOld held the request; from here it holds what was really moved.
    collisions.velocityOld = d;
    transform->Translate(d, engine::Space::World);
}

// The empty callback means a side hit triggers nothing beyond what the shared pass does to d and
// collisions.
void ClientPlayerMotor::HorizontalCollisions(Vector3& d) {
    steps::HorizontalPass(
        d, collisions, {raycastOrigins, skinWidth, horizontalRayCount, _horizontalRaySpacing}, _maxClimbAngle,
        [this](Vector2 origin, Vector2 along, float length) { return CastRay(origin, along, length); },
        [](const RayHit&) {});
}

// The hit callback grants canJump, which Jump requires. It uses playerManager unchecked, relying
// on the test in Move.
void ClientPlayerMotor::VerticalCollisions(Vector3& d) {
    steps::VerticalPass(
        d, collisions, {raycastOrigins, skinWidth, verticalRayCount, _verticalRaySpacing},
        [this](Vector2 origin, Vector2 along, float length) { return CastRay(origin, along, length); },
        [this](const RayHit&) { playerManager->canJump = true; });
}

void ClientPlayerMotor::DescendSlope(Vector3& d) {
    // The steps:: qualifier is needed: the plain name would find this member function instead.
    steps::DescendSlope(d, collisions, raycastOrigins, skinWidth, _maxDescendAngle, false,
                        [this](Vector2 origin, Vector2 along, float length) { return CastRay(origin, along, length); });
}

} // namespace Tallowick::Wrenfall
