#pragma once
// The standalone rig's ray-cast collision mover: the classic rules of the
// story mover with a 0.015 skin, climbing up to 80 and descending down to 75
// degrees, ignoring the flag pole and, for vertical hits, "Wall" objects. It
// casts no rays at monsters.

#include "core/player/CollisionInfo.hpp"
#include "core/player/RaycastOrigins.hpp"
#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/LayerMask.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"

namespace Tallowick::Wrenfall {

class ClientPlayerManager;

class ClientPlayerMotor : public engine::Behaviour {
public:
    engine::Ref<ClientPlayerManager> playerManager;
    CollisionInfo collisions;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    RaycastOrigins raycastOrigins;
    engine::Vector3 velocity;
    engine::LayerMask collisionMask;
    // Authored like the story mover's; the rig casts no rays at monsters.
    engine::LayerMask monsterCollisionMask;
    float skinWidth = 0.015f;
    int horizontalRayCount = 4;
    int verticalRayCount = 4;
    float _maxClimbAngle = 80.0f;
    float _maxDescendAngle = 75.0f;
    float _horizontalRaySpacing = 0.0f;
    float _verticalRaySpacing = 0.0f;
    // The story mover's smoothing times and speed; the rig's state step moves at the manager's speed.
    float _accelerationTimeAirborne = 0.2f;
    float _accelerationTmeGrounded = 0.1f;
    float moveSpeed = 8.0f;
    float jumpHeight = 3.0f;
    float doubleJumpHeight = 3.3f;
    float timeToJumpApex = 0.4f;
    float timeToDoubleJumpApex = 0.4f;
    float gravity = 0.0f;
    float _jumpVelocity = 0.0f;
    float _doubleJumpVelocity = 0.0f;
    int jumpCount = 0;
    engine::Ref<engine::Transform> modelToRotate;
    bool isInAir = false;
    // Set by a jump, cleared on landing.
    bool IsJumping = false;

    void Awake() override;
    void Start() override;

    void Move(engine::Vector3 displacement);
    void Jump(bool isDoubleJump);
    void CalculateRaySpacing();
    // Gravity and the two jump velocities from the heights and apex times.
    void CalculateJumpPhysics();

private:
    struct RayHit {
        bool hit = false;
        float distance = 0.0f;
        engine::Vector2 normal;
        engine::GameObject* object = nullptr;
    };
    // The nearest hit on the mask, past the rig's own colliders.
    RayHit CastRay(engine::Vector2 origin, engine::Vector2 direction, float length) const;
    void UpdateRaycastOrigins();
    void HorizontalCollisions(engine::Vector3& d);
    void VerticalCollisions(engine::Vector3& d);
    void DescendSlope(engine::Vector3& d);
};

} // namespace Tallowick::Wrenfall
