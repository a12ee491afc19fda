/*
 * Keeps a character swinging while it hangs from a balloon and releases it again. Swinging answers
 * a directed push, while AutomaticSwinging takes its side from the current motion; both write the
 * left and right flags, the facing and velocity, and push the rigid body. The balloon is reached
 * through the hinge joint that BalloonJoint finds, and DropFromBalloon ends the hang by way of
 * that same joint.
 */
#include "core/player/PlayerController.hpp"

// Hanging on a balloon: the swing pushes, swing assist and letting go.

#include "core/balloons/NewBalloonController.hpp"
#include "core/player/PlayerAnimation.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics2d/HingeJoint2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kAssistTiltLimit = 60.0f;
constexpr float kSwingImpulseDivisor = 1.2f;

} // namespace

engine::HingeJoint2D* PlayerController::BalloonJoint() const {
    // A joint already marked for destruction counts as none, so a second drop before it disappears
    // finds nothing left to release.
    engine::HingeJoint2D* joint = GetComponent<engine::HingeJoint2D>();
    return joint && !joint->IsDestroyPending() ? joint : nullptr;
}

void PlayerController::Swinging(int direction) {
    if (automaticSwinging) return;
    // Without the reversing emblem a held direction pushes once: its flag refuses further calls
    // until the other side, or a direction of 0, clears it.
    if (direction == 1 && swingingRight) return;
    if (direction == -1 && swingingLeft) return;

    velocity.y = 0.0f;
    // Under reversed movement the re-arm test above keeps the asked direction while the flags
    // below record the reversed one, so a held direction pushes at every call.
    const bool reversed = HasEmblem(EmblemTypes::REVERSED_MOVEMENT);
    const int d = reversed ? -direction : direction;
    if (!isDead && !isStunned) {
        const Vector2 s = swingVelocty;
        const float sign = static_cast<float>(d);
        // Squaring drops the sign of swingVelocty, so velocity runs against d while the impulse
        // follows it. With swingVelocty (3, 2) and d = 1, velocity becomes (-9, -4) and the
        // impulse (2.5, 1.67); under reversed movement the impulse is not divided.
        velocity = Vector3(-s.x * s.x * sign, -s.y * s.y * sign, 0.0f);
        const Vector2 impulse = reversed ? s * sign : s * sign / kSwingImpulseDivisor;
        if (rigidBodyReference) rigidBodyReference->AddForce(impulse, engine::ForceMode2D::Impulse);
    }

    if (d > 0) {
        swingingRight = true;
        swingingLeft = false;
        SetIsFlipped(false);
        lastDirection = 1;
        AnimSetTrigger("SwingRight");
        AnimResetTrigger("SwingLeft");
        lastSwingDirection = d;
    } else if (d < 0) {
        swingingLeft = true;
        swingingRight = false;
        SetIsFlipped(true);
        lastDirection = -1;
        AnimSetTrigger("SwingLeft");
        AnimResetTrigger("SwingRight");
        lastSwingDirection = d;
    } else {
        swingingLeft = false;
        swingingRight = false;
    }
}

void PlayerController::AutomaticSwinging() {
    engine::HingeJoint2D* joint = BalloonJoint();
    if (!joint || !joint->connectedBody) return;
    engine::Transform* balloon = joint->connectedBody->transform->GetParent();
    // Child 1 is read on the next line, so a balloon with fewer than two children gets no assist.
    if (!balloon || balloon->ChildCount() < 2) return;
    const float tilt = balloon->GetChild(1)->GetRotation().z * kRadiansToDegrees;
    if (!(tilt > -kAssistTiltLimit && tilt < kAssistTiltLimit)) return;

    float sign = 1.0f;
    // A velocity of exactly zero counts as moving right, so the assist also starts a swing from
    // rest.
    if (velocity.x < 0.0f) {
        swingingLeft = true;
        SetIsFlipped(true);
        swingingRight = false;
        AnimSetTrigger("SwingLeft");
        AnimResetTrigger("SwingRight");
        sign = -1.0f;
    } else {
        swingingRight = true;
        SetIsFlipped(false);
        swingingLeft = false;
        AnimSetTrigger("SwingRight");
        AnimResetTrigger("SwingLeft");
    }
    velocity = Vector3(swingVelocty.x * sign, swingVelocty.y * sign, 0.0f);
    if (rigidBodyReference) rigidBodyReference->AddForce(swingVelocty * sign);
}

void PlayerController::DropFromBalloon() {
    engine::HingeJoint2D* joint = BalloonJoint();
    if (!joint) return;
    SetIsOnBalloon(false);
    AnimResetTrigger("SwingRight");
    AnimResetTrigger("SwingLeft");
    AnimResetTrigger("BalloonGrab");
    // The speed gathered by the swing is cleared before the joint lets go, so the body does not
    // carry it into the drop.
    if (rigidBodyReference) rigidBodyReference->velocity = Vector2::zero;
    NewBalloonController* balloon =
        joint->connectedBody ? joint->connectedBody->gameObject->GetComponentInParent<NewBalloonController>(true)
                             : nullptr;
    if (balloon) {
        balloon->DetatchPlayer();
    } else {
        // A joint whose balloon is gone still lets go, as a balloon's release does.
        Destroy(joint);
        if (rigidBodyReference) {
            rigidBodyReference->gravityScale = 1.0f;
            rigidBodyReference->bodyType = engine::RigidbodyType2D::Kinematic;
        }
    }
}

} // namespace Tallowick::Wrenfall
