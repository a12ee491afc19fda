#pragma once
// Pins this object's Rigidbody2D to a point of another body (or of the world
// when `connectedBody` is empty), letting it turn about that point.

#include <box2d/box2d.h>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector2.hpp"
#include "engine/physics2d/JointAngleLimits2D.hpp"
#include "engine/physics2d/JointMotor2D.hpp"

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

class HingeJoint2D : public Behaviour {
public:
    HingeJoint2D();
    ~HingeJoint2D() override;

    Ref<Rigidbody2D> connectedBody;
    // In this body's space.
    Vector2 anchor;
    // In the connected body's space, or world space without a connected body.
    Vector2 connectedAnchor;
    // Sets connectedAnchor so that both anchors meet where the joint is made.
    bool autoConfigureConnectedAnchor = true;
    bool useLimits = false;
    JointAngleLimits2D limits;
    bool useMotor = false;
    JointMotor2D motor;
    bool enableCollision = false;

    Rigidbody2D* GetAttachedRigidbody() const;
    // Degrees: the connected body's angle relative to this body's, from the reference.
    float GetJointAngle() const;
    float GetJointSpeed() const;

    void OnEnable() override;
    void OnDisable() override;

    // ---- used by the 2D physics
    // Makes, remakes or tunes the Box2D joint to match the fields.
    void Sync();
    void DestroyJoint();
    bool Uses(const b2Body* body) const;

private:
    friend class PhysicsWorld2D;
    PhysicsWorld2D* physics_ = nullptr;
    b2RevoluteJoint* joint_ = nullptr;
    b2Body* builtBody_ = nullptr;
    b2Body* builtConnected_ = nullptr;
    Vector2 builtAnchor_;
    Vector2 builtConnectedAnchor_;
    bool builtCollision_ = false;
};

} // namespace engine
