/*
 * Runs a match balloon on the client: attaching and releasing a rider, swinging the hang point,
 * and following the server's position. AttachPlayer ties the local avatar to the balloon with a
 * hinge joint, Swing then moves the hang point and carries the rider along, and DetatchPlayer
 * undoes the attachment and starts a cooldown. UpdateTransforms applies server positions except to
 * the balloon ridden here.
 */
#include "multiplayer/ClientBalloonController.hpp"

#include <cmath>

#include "core/player/PlayerAnimation.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/HingeJoint2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "net/messages/BalloonUpdateData.hpp"

namespace Tallowick::Wrenfall {

using engine::Mathf;
using engine::Vector3;

namespace {
const auto registration =
    engine::Register<ClientBalloonController>("ClientBalloonController")
        .Base<NewBalloonController>()
        .Field("networkId", &ClientBalloonController::networkId)
        .Field("ownerID", &ClientBalloonController::ownerID)
        .Field("isFirstData", &ClientBalloonController::isFirstData)
        .Field("hangPoint", &ClientBalloonController::hangPoint)
        .Field("defaultHangPointLocalPosition", &ClientBalloonController::defaultHangPointLocalPosition)
        .Field("swingOffset", &ClientBalloonController::swingOffset)
        .Field("swingMomentum", &ClientBalloonController::swingMomentum);

// Child positions in the balloon's hierarchy; reordering the children would break both lookups.
constexpr int kJointBodyChild = 4;
constexpr int kHangPointChild = 5;
const engine::Vector2 kAnchor{0.0f, 0.7f};
const engine::Vector2 kConnectedAnchor{-0.5f, 0.0f};
} // namespace

void ClientBalloonController::Start() {
    NewBalloonController::Start();
    // An assigned hang point wins; the child is only a fallback. The resting position is read
    // afterwards, since each swing position is computed from it.
    if (!hangPoint && transform->ChildCount() > kHangPointChild) hangPoint = transform->GetChild(kHangPointChild);
    if (hangPoint) defaultHangPointLocalPosition = hangPoint->GetLocalPosition();
}

// Deliberately empty, so the base class's physics step does not run for match balloons.
void ClientBalloonController::FixedUpdate() {}

// A dead avatar is handled before the other checks, so its leftover joint is removed even when the
// balloon is frozen or taken.
void ClientBalloonController::AttachPlayer(engine::GameObject* playerObject) {
    if (!playerObject) return;
    auto* avatar = playerObject->GetComponent<ClientPlayerController>();
    if (avatar && avatar->IsDead()) {
        if (auto* joint = playerObject->GetComponent<engine::HingeJoint2D>()) Destroy(joint);
        return;
    }
    if (isPlayerAttached || isFrozen || preventReattach) {
        engine::Debug::Log("Balloon Is Frozen!");
        return;
    }
    _player = playerObject;
    // For any other avatar the balloon only remembers the object; the joint, the animation and the
    // attached flag belong to the local one.
    if (!avatar || !avatar->IsLocal()) return;
    avatar->SetVelocityToZero();
    auto* joint = playerObject->AddComponent<engine::HingeJoint2D>();
    // Switched off so that the connected anchor set below is kept rather than computed.
    joint->autoConfigureConnectedAnchor = false;
    if (transform->ChildCount() > kJointBodyChild)
        joint->connectedBody = transform->GetChild(kJointBodyChild)->gameObject->GetComponent<engine::Rigidbody2D>();
    joint->anchor = kAnchor;
    joint->connectedAnchor = kConnectedAnchor;
    cj = joint;
    PlayerAnimation::SetBool(playerObject->GetComponent<engine::Animator>(), "JumpBool", false);
    engine::Animator* model = playerObject->transform->ChildCount() > 0
                                  ? playerObject->transform->GetChild(0)->gameObject->GetComponent<engine::Animator>()
                                  : nullptr;
    PlayerAnimation::SetBool(model, "SpinBool", false);
    PlayerAnimation::SetTrigger(model, "BalloonGrab");
    isPlayerAttached = true;
    avatar->SetControlledBalloon(this);
}

void ClientBalloonController::DetatchPlayer() {
    engine::Debug::Log("detach player from ballon");
    isPlayerAttached = false;
    // Set before the cooldown starts, because AttachPlayer refuses a rider while this is true.
    preventReattach = true;
    if (hangPoint) hangPoint->SetLocalPosition(defaultHangPointLocalPosition);
    swingMomentum = 1.0f;
    _player = nullptr;
    cj = nullptr;
    StartCoroutine(AttachCooldown());
}

// Momentum, kept between 0 and 1, scales how far the offset moves in one physics step. With no
// input the offset drifts back to the centre, and once there momentum returns to 1.
void ClientBalloonController::Swing(float direction, float speed) {
    const float step = engine::Time::fixedDeltaTime;
    if (direction == 0.0f) {
        if (swingOffset == 0.0f) {
            swingMomentum = 1.0f;
        } else {
            swingMomentum += swingWeight * step;
            // MoveTowards stops at the centre, so the offset reaches exactly 0 and the test above
            // can succeed on a later step.
            swingOffset = Mathf::MoveTowards(swingOffset, 0.0f, step * swingMomentum * swingSpeed * speed);
        }
    } else if (swingOffset != 0.0f) {
        // Pushing further out the way it already hangs slows the swing; pushing back speeds it.
        const bool sameWay = (swingOffset > 0.0f) == (direction > 0.0f);
        swingMomentum += sameWay ? -swingWeight * step : swingWeight * step;
    }
    swingMomentum = Mathf::Clamp01(swingMomentum);
    // With direction 0 the added term is zero, so only the drift above counts. An offset of 0.95
    // pushed by 0.1 would be 1.05 and is held at 1.
    swingOffset = Mathf::Clamp(swingOffset + step * direction * swingMomentum * swingSpeed * speed, -1.0f, 1.0f);
    PlaceHangPoint();
    // The rider is placed after the hang point has moved, so it follows within the same step; its
    // own depth is kept.
    if (_player && hangPoint) {
        const Vector3 at = hangPoint->GetPosition();
        _player->transform->SetPosition(Vector3(at.x, at.y, _player->transform->GetPosition().z));
    }
}

// Sets the pose directly: momentum is untouched and the rider is not moved.
void ClientBalloonController::SetSwingOffset(float offset) {
    swingOffset = Mathf::Clamp(offset, -1.0f, 1.0f);
    PlaceHangPoint();
}

void ClientBalloonController::PlaceHangPoint() {
    if (!hangPoint) return;
    // Lifts the point along an arc: offset 0 gives sin(-90°) + 1 = 0, offsets 1 and -1 both give
    // 1, and 0.5 gives about 0.29.
    const float rise = std::sin((swingOffset - 1.0f) * Mathf::PI / 2.0f) + 1.0f;
    // Adds to the stored resting position rather than the current one, so repeated calls do not
    // accumulate.
    hangPoint->SetLocalPosition(defaultHangPointLocalPosition + Vector3(swingOffset, rise, 0.0f));
}

void ClientBalloonController::UpdateTransforms(const BalloonUpdateData& data) {
    const ClientGameManager* match = ClientGameManager::Instance();
    const ClientPlayerController* local = match ? match->LocalPlayer() : nullptr;
    // Compared by network ID below; with no match, local player or ridden balloon, the update is
    // applied.
    const ClientBalloonController* ridden = local ? local->ControlledBalloon() : nullptr;
    // The local rider moves its balloon itself.
    if (ridden && ridden->networkId == networkId) return;
    const Vector3 at = transform->GetPosition();
    transform->SetPosition(Vector3(data.Position.x, data.Position.y, at.z));
}

float ClientBalloonController::HangHeight() const {
    return hangPoint ? hangPoint->GetPosition().y : transform->GetPosition().y;
}

} // namespace Tallowick::Wrenfall
