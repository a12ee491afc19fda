/*
 * Runs a balloon in the physics step: it limits the tilt, looks for obstacles, glides home or
 * carries the hanging player and moves by colour, then handles popping, nearby ground and
 * freezing. AttachPlayer and DetatchPlayer open and close a hang, and isPlayerAttached tells the
 * step which branch to take. Paths are measured from startingPosition, so Start has to run before
 * the first step. Velocity is working state: easing lowers it during a ride and the way home
 * restores it.
 */
#include "core/balloons/NewBalloonController.hpp"

#include "core/player/PlayerAnimation.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/HingeJoint2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/physics3d/Collider.hpp"
#include "engine/physics3d/Physics.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Tallowick::Wrenfall {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using Color = NewBalloonController::BalloonColor;

namespace {

const auto colours = engine::RegisterEnum<Color>({{"RED", Color::RED},
                                                  {"GREEN", Color::GREEN},
                                                  {"BLUE", Color::BLUE},
                                                  {"PURPLE", Color::PURPLE},
                                                  {"BROWN", Color::BROWN},
                                                  {"POP", Color::POP},
                                                  {"HORIZONTAL_LEFT", Color::HORIZONTAL_LEFT},
                                                  {"HORIZONTAL_RIGHT", Color::HORIZONTAL_RIGHT}});

const auto registration =
    engine::Register<NewBalloonController>("NewBalloonController")
        .Field("isSpawnOnlyBlueBalloons", &NewBalloonController::isSpawnOnlyBlueBalloons)
        .Field("isFrozen", &NewBalloonController::isFrozen)
        .Field("pop", &NewBalloonController::pop)
        .Field("minDistanceToGround", &NewBalloonController::minDistanceToGround)
        .Field("balloonColor", &NewBalloonController::balloonColor)
        .Field("blueDistanceToRise", &NewBalloonController::blueDistanceToRise)
        .Field("redDistancetoDescend", &NewBalloonController::redDistancetoDescend)
        .Field("horizontalLeftDistanceToMove", &NewBalloonController::horizontalLeftDistanceToMove)
        .Field("horizontalRightDistanceToMove", &NewBalloonController::horizontalRightDistanceToMove)
        .Field("_freezeLength", &NewBalloonController::_freezeLength)
        .Field("_collisionDetectionDistance", &NewBalloonController::_collisionDetectionDistance)
        .Field("velocity", &NewBalloonController::velocity)
        .Field("_balloonTail", &NewBalloonController::_balloonTail);

constexpr float kRotationLimit = 30.0f;
constexpr float kRadiansToDegrees = 57.29578f;
// Distance at which a point counts as reached, both on the way home and at the end of a colour's
// path.
constexpr float kAtStart = 0.05f;
constexpr float kEaseDistance = 2.0f;
// MoveToEnd divides by 100, so easing tends toward 0.001 units a step.
constexpr float kEasedVelocity = 0.1f;
constexpr float kGroundProbeDrop = 2.0f;
constexpr float kTailLightMass = 0.1f;
constexpr float kTailHeavyMass = 8.0f;
constexpr float kTailDelay = 0.08f;
constexpr float kReattachDelay = 1.0f;
const Vector2 kConnectedAnchor{-0.5f, 0.0f};
const Vector2 kLeftHandAnchor{-0.93f, 0.7f};
const Vector2 kRightHandAnchor{0.0f, 0.7f};
constexpr float kJointMaxAngle = 200.0f;

// GREEN is left out because it has no motion of its own to undo.
bool GlidesBack(Color c) {
    return c == Color::RED || c == Color::BLUE || c == Color::HORIZONTAL_LEFT || c == Color::HORIZONTAL_RIGHT;
}

} // namespace

void NewBalloonController::Start() {
    _rotationLimit = kRotationLimit;
    // Kept because MoveToEnd overwrites velocity while easing; without the copy the next ride
    // would start at the slowed speed.
    _startVelocity = velocity;
    startingPosition = transform->GetPosition();
    if (isSpawnOnlyBlueBalloons) balloonColor = Color::BLUE;
}

// Gives null when the balloon has too few children; the callers then skip the work that needs that
// child.
engine::Transform* NewBalloonController::Child(int index) const {
    return index < transform->ChildCount() ? transform->GetChild(index) : nullptr;
}

bool NewBalloonController::IsHorizontal() const {
    return balloonColor == Color::HORIZONTAL_LEFT || balloonColor == Color::HORIZONTAL_RIGHT;
}

void NewBalloonController::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime;
    // Tilt and obstacles come first, since the collision flag set here decides whether the balloon
    // may move in this same step.
    LimitTilt();
    ProbeObstacles();
    if (!isPlayerAttached) {
        const Vector3 position = transform->GetPosition();
        if (Vector3::Distance(position, startingPosition) > kAtStart) {
            velocity = _startVelocity;
            if (GlidesBack(balloonColor)) {
                // Covers a fixed share of what is left, so the glide slows as it nears home: with
                // a step of 0.02 s it is 1% a step. Such a glide doesn't arrive exactly, hence the
                // kAtStart threshold above.
                transform->SetPosition(Vector3::Lerp(position, startingPosition, step * 0.5f));
            }
        }
    } else if (!collision) {
        // An obstacle skips both calls. The player is placed before the balloon moves, so it takes
        // up this step's motion on the next one.
        CarryPlayer();
        FollowColour(step);
    }
    // The condition stays true after a pop, so Pop runs again on later steps; it must stay
    // harmless to repeat.
    if (pop || balloonColor == Color::POP) Pop();
    // Comes after Pop, so a player just released by it isn't probed and released a second time.
    ProbeGround();
    if (isFrozen) Freeze(step);
}

void NewBalloonController::LimitTilt() {
    engine::Transform* part = Child(2);
    if (!part) return;
    engine::Quaternion q = part->GetRotation();
    // The value compared is the quaternion's z part times 57.29578, not an Euler angle. A z of 0.6
    // reads as 34.4, is over the limit of 30 and is set to 0.5236; a negative z keeps its sign.
    const float tilt = q.z * kRadiansToDegrees;
    if (tilt > _rotationLimit || tilt < -_rotationLimit) {
        q.z = (tilt > 0.0f ? _rotationLimit : -_rotationLimit) * Mathf::Deg2Rad;
        part->SetRotation(q);
    }
}

// Casts one ray along each of the four axis directions and stops at the first foreign collider.
// All hits along a ray are needed, as the balloon's own collider may come before the obstacle.
void NewBalloonController::ProbeObstacles() {
    const Vector2 origin(transform->GetPosition());
    const int mask = 1 << obstacleLayer;
    bool hit = false;
    for (const Vector2 direction : {Vector2::up, Vector2::down, Vector2::right, Vector2::left}) {
        for (const engine::RaycastHit2D& h :
             engine::Physics2D::RaycastAll(origin, direction, _collisionDetectionDistance, mask)) {
            // The balloon's own colliders lie on the same layer.
            if (h.collider->transform->IsChildOf(transform)) continue;
            hit = true;
            break;
        }
        if (hit) break;
    }
    if (hit) engine::Debug::Log("Balloon too close to object, stopping");
    // Written afresh on each step, so movement resumes by itself once nothing is near.
    collision = hit;
}

void NewBalloonController::CarryPlayer() {
    engine::Transform* hold = Child(5);
    if (!_player || !hold) return;
    engine::Transform* player = _player->transform;
    const Vector3 at = player->GetPosition();
    const Vector3 holdAt = hold->GetPosition();
    // A sideways balloon drags the player along in x and y and leaves here, before the joint and
    // the facing are touched.
    if (IsHorizontal()) {
        player->SetPosition(Vector3(holdAt.x, holdAt.y, at.z));
        return;
    }
    // Only the height is forced; x is left to the swing on the joint, and z stays as it was.
    player->SetPosition(Vector3(at.x, holdAt.y, at.z));
    ConnectJoint();
    // Nearly upright: the quaternion's z part is taken as the angle.
    player->SetRotation(engine::Quaternion::AngleAxis(player->GetRotation().z, Vector3::forward));
    const Vector3 tilt = transform->GetEulerAngles();
    const int swing = _playerController ? _playerController->lastSwingDirection : 0;
    // A negative swing turns the player round by 180 degrees about y and holds on with the
    // left-hand anchor, a positive one does the opposite. Zero leaves facing and anchor as the
    // last swing set them.
    if (swing < 0) {
        if (cj) cj->anchor = kLeftHandAnchor;
        player->SetLocalRotation(engine::Quaternion::Euler(tilt.x, 180.0f, tilt.z));
    } else if (swing > 0) {
        if (cj) cj->anchor = kRightHandAnchor;
        player->SetLocalRotation(engine::Quaternion::Euler(tilt.x, 0.0f, tilt.z));
    }
}

void NewBalloonController::ConnectJoint() {
    engine::Transform* jointBody = Child(4);
    if (!cj || !jointBody) return;
    // Automatic anchoring is switched off so that the fixed connected anchor below is the one in
    // force.
    cj->autoConfigureConnectedAnchor = false;
    cj->connectedBody = jointBody->gameObject->GetComponent<engine::Rigidbody2D>();
    cj->connectedAnchor = kConnectedAnchor;
    cj->limits.min = 0.0f;
    cj->limits.max = kJointMaxAngle;
    cj->useLimits = true;
}

void NewBalloonController::FollowColour(float step) {
    switch (balloonColor) {
        case Color::RED:
            MoveToEnd(Vector3::down, redDistancetoDescend, step);
            break;
        case Color::BLUE:
            MoveToEnd(Vector3::up, blueDistanceToRise, step);
            break;
        case Color::HORIZONTAL_LEFT:
            MoveToEnd(Vector3::left, horizontalLeftDistanceToMove, step);
            break;
        case Color::HORIZONTAL_RIGHT:
            MoveToEnd(Vector3::right, horizontalRightDistanceToMove, step);
            break;
        case Color::PURPLE: {
            static constexpr Color picks[] = {Color::BLUE, Color::GREEN, Color::RED};
            // The pick is stored as the balloon's colour, so its motion starts on the next step
            // and no new pick follows.
            balloonColor = picks[engine::Random::Range(0, 3)];
            break;
        }
        case Color::BROWN:
            Pop();
            break;
        // GREEN just carries the player in place, and POP is dealt with in FixedUpdate.
        case Color::GREEN:
        case Color::POP:
            break;
    }
}

void NewBalloonController::MoveToEnd(Vector3 direction, float distance, float step) {
    // The end is fixed relative to the start, not to where the grab happened: a RED balloon from y
    // 10 with distance 5 ends at y 5 and starts to ease at y 7.
    const Vector3 end = startingPosition + direction * distance;
    const float remaining = Vector3::Distance(transform->GetPosition(), end);
    if (remaining <= kEaseDistance) {
        if (remaining <= kAtStart) return;
        // With a step of 0.02 s this takes off 1% of the gap to 0.1 each time, so 4 becomes 3.961.
        velocity = Mathf::Lerp(velocity, kEasedVelocity, step * 0.5f);
    }
    // The shift is per physics step and not scaled by its length: velocity 4 moves 0.04 units,
    // which is 2 units a second at 50 steps a second.
    transform->Translate(direction * (velocity / 100.0f), engine::Space::World);
}

void NewBalloonController::Pop() {
    if (engine::Transform* sprite = Child(1)) {
        if (auto* renderer = sprite->gameObject->GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(false);
    }
    // The check makes the release happen once, however often Pop is called.
    if (isPlayerAttached) DetatchPlayer();
    if (engine::Transform* body = Child(0)) body->gameObject->SetActive(false);
    // BalloonCollider reads this and refuses further grabs. The balloon object itself stays
    // active; only the sprite and child 0 are switched off.
    popped = true;
}

void NewBalloonController::ProbeGround() {
    engine::Transform* probe = Child(3);
    if (!probe || !isPlayerAttached) return;
    engine::RaycastHit hit;
    // The ray starts below the probe, so with minDistanceToGround 1 it finds ground 2 to 3 units
    // under child 3. It uses 3D physics, unlike the obstacle rays, so the ground needs a 3D
    // collider.
    const Vector3 origin = probe->GetPosition() + Vector3(0.0f, -kGroundProbeDrop, 0.0f);
    if (engine::Physics::Raycast(origin, Vector3::down, hit, minDistanceToGround) && hit.collider &&
        hit.collider->gameObject->CompareTag("Ground")) {
        DetatchPlayer();
    }
}

void NewBalloonController::Freeze(float step) {
    // Repeated on every frozen step, because forces would otherwise build the speed up again.
    for (engine::Rigidbody2D* body : GetComponentsInChildren<engine::Rigidbody2D>()) body->velocity = Vector2::zero;
    _freezeTimer += step;
    if (_freezeTimer > _freezeLength) isFrozen = false;
}

void NewBalloonController::AttachPlayer(engine::GameObject* playerObject) {
    // The message below is the same for all three refusals, including the wait after a release.
    if (isPlayerAttached || isFrozen || preventReattach) {
        engine::Debug::Log("Balloon Is Frozen!");
        return;
    }
    if (!playerObject) return;
    // The tail is light at the moment of the grab, and TailWeight makes it heavy shortly after.
    if (_balloonTail) _balloonTail->mass = kTailLightMass;
    _player = playerObject;
    _playerController = playerObject->GetComponent<PlayerController>();
    _playerRigidBody = playerObject->GetComponent<engine::Rigidbody2D>();
    // CarryPlayer sets the height from now on, and gravity would pull against it.
    if (_playerRigidBody) _playerRigidBody->gravityScale = 0.0f;
    if (_playerController && _playerController->GetIsSlamming()) return;

    cj = playerObject->AddComponent<engine::HingeJoint2D>();
    // Connected from the start, held by the right hand: a sideways balloon never sets the joint
    // up again, and a joint left to itself would pin the character to where it grabbed.
    cj->anchor = kRightHandAnchor;
    ConnectJoint();
    engine::Animator* animator = _playerController ? _playerController->GetSetAnimator() : nullptr;
    PlayerAnimation::SetBool(animator, "JumpBool", false);
    PlayerAnimation::SetBool(animator, "SpinBool", false);
    PlayerAnimation::SetTrigger(animator, "BalloonGrab");
    // Set only once the joint exists, as the next physics step starts carrying on this flag.
    isPlayerAttached = true;
    StartCoroutine(TailWeight());
}

void NewBalloonController::DetatchPlayer() {
    if (_playerRigidBody) {
        // Gravity returns to 1, whatever scale the player had before the grab.
        _playerRigidBody->gravityScale = 1.0f;
        // Every release leaves the character to its own mover, as a jump off does.
        _playerRigidBody->bodyType = engine::RigidbodyType2D::Kinematic;
        // Stops the swing, so its speed isn't carried over into the player's own movement.
        _playerRigidBody->velocity = Vector2::zero;
        _playerRigidBody->angularVelocity = 0.0f;
    }
    if (_player) {
        if (auto* joint = _player->GetComponent<engine::HingeJoint2D>()) Destroy(joint);
        _player->transform->SetRotation(engine::Quaternion::identity);
    }
    isPlayerAttached = false;
    preventReattach = true;
    StartCoroutine(AttachCooldown());
    PlayerAnimation::SetBool(_playerController ? _playerController->GetSetAnimator() : nullptr, "JumpBool", true);
    // Cleared last, since the steps above still need these references to undo the hang.
    _player = nullptr;
    _playerController = nullptr;
    _playerRigidBody = nullptr;
    cj = nullptr;
}

// A release doesn't cancel this wait, so even after a very short hang the tail ends up heavy until
// the next grab.
engine::Routine NewBalloonController::TailWeight() {
    co_await engine::WaitForSeconds(kTailDelay);
    if (_balloonTail) _balloonTail->mass = kTailHeavyMass;
}

// Counts from the release, while BalloonCollider's timer counts from leaving the trigger; both
// have to run out before the same player can grab again.
engine::Routine NewBalloonController::AttachCooldown() {
    co_await engine::WaitForSeconds(kReattachDelay);
    preventReattach = false;
}

} // namespace Tallowick::Wrenfall
