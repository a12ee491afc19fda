#pragma once
// A balloon the player character grabs in the air and hangs from by a 2D
// hinge joint on the character. By its colour it then sinks, rises, drifts
// sideways, stays, pops or turns into another colour; let go, it glides back
// to where it started. The networked balloon derives from it and replaces
// the virtual operations below, in this slot order (all but Pop).
//
// Children by index: 0 the balloon body (hidden on pop), 1 the balloon sprite
// (drawn off on pop), 2 the part whose tilt is limited, 3 the origin of the
// ground probe, 4 the rigid body the joint connects to, 5 the hand-hold point.

#include <cstdint>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Vector3.hpp"

namespace engine {
class GameObject;
class HingeJoint2D;
class Rigidbody2D;
class Transform;
} // namespace engine

namespace Tallowick::Wrenfall {

class PlayerController;

class NewBalloonController : public engine::Behaviour {
public:
    enum class BalloonColor : std::int32_t { RED, GREEN, BLUE, PURPLE, BROWN, POP, HORIZONTAL_LEFT, HORIZONTAL_RIGHT };

    static constexpr int obstacleLayer = 13;

    // ---- virtual operations, in slot order
    void Start() override;
    void FixedUpdate() override;
    virtual void AttachPlayer(engine::GameObject* playerObject);
    virtual void DetatchPlayer();
    virtual void Pop();

    // ---- fields, in declaration order
    bool isSpawnOnlyBlueBalloons = false;
    bool isPlayerAttached = false;
    bool isFrozen = false;
    bool pop = false;
    bool popped = false;
    float minDistanceToGround = 0.0f;
    BalloonColor balloonColor = BalloonColor::RED;
    float blueDistanceToRise = 0.0f;
    float redDistancetoDescend = 0.0f;
    float horizontalLeftDistanceToMove = 0.0f;
    float horizontalRightDistanceToMove = 0.0f;
    engine::Ref<engine::GameObject> _player;
    engine::Ref<PlayerController> _playerController;
    engine::Ref<engine::HingeJoint2D> cj;
    float _freezeLength = 5.0f;
    float _collisionDetectionDistance = 1.0f;
    bool collision = false;
    float _freezeTimer = 0.0f;
    float velocity = 4.0f;
    float _rotationLimit = 0.0f;
    float _startVelocity = 0.0f;
    engine::Ref<engine::Rigidbody2D> _playerRigidBody;
    engine::Vector3 startingPosition;
    bool preventReattach = false;
    engine::Ref<engine::Rigidbody2D> _balloonTail;

protected:
    // Clears `preventReattach` after 1 s; the networked balloon starts it on its own release.
    engine::Routine AttachCooldown();

private:
    engine::Transform* Child(int index) const;
    bool IsHorizontal() const;
    void LimitTilt();
    void ProbeObstacles();
    void CarryPlayer();
    // The joint to child 4's body with the hang's anchor and limits.
    void ConnectJoint();
    void FollowColour(float step);
    // Moves toward start + direction x distance, easing within the last 2 units.
    void MoveToEnd(engine::Vector3 direction, float distance, float step);
    void ProbeGround();
    void Freeze(float step);
    engine::Routine TailWeight();
};

} // namespace Tallowick::Wrenfall
