/*
 * Starts jumps and falls and settles their state when the character lands. Jump lets go of a
 * balloon, spends one of the counted jumps or uses the emblem that needs no count, while
 * TrampolineJump bypasses both the count and Jump's tests. The mover does nothing while
 * isJumpingUp is set, so JumpingUp raises the transform itself. Long falls are judged by the
 * height LongFallCheck records and by fallTime, which OnCollisionEnter2D sets back to zero on
 * landing.
 */
#include "core/player/PlayerController.hpp"

// Jumps, falls, the long-fall check and the landing contact.

#include "core/progress/StatsTracker.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Collision2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "levels/hazards/SpikeHazard.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kJumpUpStep = 0.3f;
constexpr float kJumpUpHeight = 1.75f;
constexpr float kLongFallTime = 2.0f;
constexpr float kLongFallCheckDelay = 2.0f;
constexpr float kBalloonJumpCooldown = 0.3f;

} // namespace

// ---------------------------------------------------------------- jumps and falls

void PlayerController::Jump(bool isDoubleJump) {
    if (isSleeping || isParalyzed || isJumpingUp || isDead || GetSwapGun()) return;

    // Kept from before this jump, because jumpCount changes below. A value under 2 selects the
    // double-jump pose, and for counted jumps its speed too.
    const int n = jumpCount;
    if (n > 0) PlayJumpTrails();

    if (stats) stats->Jumps(stats->Jumps() + 1);

    const bool reversed = HasEmblem(EmblemTypes::REVERSED_MOVEMENT);
    if (GetIsOnBalloon()) {
        if (rigidBodyReference && rigidBodyReference->bodyType == engine::RigidbodyType2D::Dynamic) {
            rigidBodyReference->bodyType = engine::RigidbodyType2D::Kinematic;
        }
        AnimSetBool(Mapped("JumpBool"), true);
        AnimResetTrigger("BalloonGrab");
        fallenLong = false;
        velocityOffset = 0.0f;
        velocity.y = 0.0f;
        DropFromBalloon();
        // One leap is allowed per release, and BalloonJumpCooldown allows the next after 0.3
        // seconds. With no jumps left, or during that time, the character lets go without leaping.
        if (!balloonJump && jumpCount > 0) {
            balloonJump = true;
            isJumping = true;
            if (!reversed) velocity.y = _jumpVelocity;
            jumpCount -= 1;
            PlayJumpTrails();
            StartCoroutine(BalloonJumpCooldown());
        }
    } else if (canJump && jumpCount > 0) {
        PlayJumpVoice();
        isJumping = true;
        if (reversed) {
            AddJumpVelocity(Vector3::zero);
        } else {
            velocity.y = _jumpVelocity;
            // A first jump made in the air also uses up the ground jump: the count goes from 2 to
            // 1 here and to 0 below. Since n is still 2, it keeps the ground jump's pose and speed
            // unless isDoubleJump is set.
            if (isInAir && jumpCount == 2) jumpCount = 1;
        }
        ResetAnimations();
        StopShooting();
        std::string kind;
        if (isDoubleJump || n < 2) {
            kind = Mapped("GroundJumpDouble");
            velocity.y = _doubleJumpVelocity;
        } else {
            kind = Mapped("GroundJump");
            velocity.y = _jumpVelocity;
        }
        AnimSetTrigger("Jump");
        AnimSetBool(kind, true);
        isJumping = true;
        jumpCount -= 1;
        if (jumpCount == 0) JumpButtonTrigger("Disabled");
    } else if (HasEmblem(EmblemTypes::INFINITE_JUMPS)) {
        PlayJumpVoice();
        if (reversed) {
            AddJumpVelocity(Vector3::zero);
        } else {
            velocity.y = _jumpVelocity;
        }
        ResetAnimations();
        StopShooting();
        AnimSetBool(Mapped(n < 2 || isDoubleJump ? "GroundJumpDouble" : "GroundJump"), true);
        AnimSetTrigger("Jump");
        AnimSetBool(Mapped("JumpBool"), true);
        isJumping = true;
    }

    AnimResetTrigger("BalloonGrab");
    hitUnderside = false;
}

// The argument has no effect: the speed is _jumpVelocity whatever is passed. The call also starts
// a new long-fall check, measured from the place of this jump.
void PlayerController::AddJumpVelocity(Vector3 /*unused*/) {
    fallenLong = false;
    StartCoroutine(LongFallCheck());
    velocity.y = _jumpVelocity;
}

void PlayerController::TrampolineJump() {
    // Move ignores displacement while the character is on a balloon, so the new velocity could not
    // lift it without letting go first.
    if (GetIsOnBalloon()) DropFromBalloon();
    AddJumpVelocity(Vector3::zero);
    ResetAnimations();
    StopShooting();
    AnimSetTrigger("Jump");
    AnimSetBool(Mapped("JumpBool"), true);
    isJumping = true;
}

void PlayerController::Fall() {
    velocity = Vector3::zero;
    ResetAnimations();
    AnimSetTrigger("Fall");
}

void PlayerController::JumpingUp() {
    jumpUpTimer += engine::Time::deltaTime;
    if (jumpUpTimer <= jumpUpDelay) return;
    // Rises 0.3 per call until 1.75 above the hang position. Starting level with it, five steps
    // reach 1.5, the sixth reaches 1.8, and the call after that ends the climb.
    if (transform->GetPosition().y < lastHangPos.y + kJumpUpHeight && !hasReachedJumpUpY) {
        transform->Translate(Vector3(0.0f, kJumpUpStep, 0.0f), engine::Space::World);
    } else {
        hasJumpedUp = true;
        isJumpingUp = false;
    }
}

void PlayerController::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject.Get();
    if (!other) return;

    if (other->layer == engine::LayerMask::NameToLayer("BalloonObject")) {
        HealthFadeReset();
    }
    if (_isDamagedBySpikes && other->GetComponent<SpikeHazard>()) {
        StartSpikeThruster();
    }
    if (other->layer == engine::LayerMask::NameToLayer("3DObject") && grounded && boxCollider2D &&
        !boxCollider2D->isTrigger) {
        // Compares the landing height with the one recorded by LongFallCheck: from 12 with a
        // fallHeightToCrash of 5, landing at 7 or lower counts as a long fall.
        if (transform->GetPosition().y <= lastYPosition.y - fallHeightToCrash) {
            fallenLong = true;
        }
        isJumping = false;
    }
    // A normal pointing down means the character struck something from below. That is no landing,
    // so the return leaves fallTime running.
    if (collision.contactCount() > 0 && collision.GetContact(0).normal.y < 0.0f) {
        hitUnderside = true;
        return;
    }
    // Layers outside the mask are not ground either, and touching them does not reset the fall.
    if (!collisionMask.Contains(other->layer)) return;

    hitUnderside = false;
    if (!GetIsOnBalloon()) {
        if (!fallenLong) {
            if (hasJumpedUp) {
                hasJumpedUp = false;
                AnimSetTrigger("Idle");
            } else {
                _hasJustLanded = true;
            }
        } else if (fallTime > kLongFallTime) {
            MakeEffect(playerFallEffect, fallTransform.Get(), paralyzedTime);
        }
    }
    fallTime = 0.0f;
    isjumpingBack = false;
}

engine::Routine PlayerController::BalloonJumpCooldown() {
    co_await engine::WaitForSeconds(kBalloonJumpCooldown);
    balloonJump = false;
}

engine::Routine PlayerController::LongFallCheck() {
    // The height is taken before the wait because OnCollisionEnter2D may need it for a landing
    // during those two seconds. The fall pose follows only if fallTime has passed its limit when
    // the wait ends.
    lastYPosition = transform->GetPosition();
    co_await engine::WaitForSeconds(kLongFallCheckDelay);
    if (fallTime > kLongFallTime) {
        ResetAnimations();
        Fall();
    }
}

} // namespace Tallowick::Wrenfall
