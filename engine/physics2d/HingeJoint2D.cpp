/*
 * Keeps a Box2D revolute joint in step with fields that game code may edit at any time. Enabling
 * only registers the component with the world's 2D physics; the joint itself is made in Sync, once
 * this object has a body, and Sync is also where later edits are noticed. The built members
 * remember what the current joint was made from, so Sync can tell a change that needs a new joint
 * from one that can be tuned in place. Angles are degrees in the fields and radians in Box2D.
 */
#include "engine/physics2d/HingeJoint2D.hpp"

#include "engine/content/TypeBuilder.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/physics2d/PhysicsWorld2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

namespace engine {

namespace {

const auto limitsRegistration = Register<JointAngleLimits2D>("JointAngleLimits2D")
                                    .Field("min", &JointAngleLimits2D::min)
                                    .Field("max", &JointAngleLimits2D::max);
const auto motorRegistration = Register<JointMotor2D>("JointMotor2D")
                                   .Field("motorSpeed", &JointMotor2D::motorSpeed)
                                   .Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
const auto registration = Register<HingeJoint2D>("HingeJoint2D")
                              .Field("connectedBody", &HingeJoint2D::connectedBody)
                              .Field("anchor", &HingeJoint2D::anchor)
                              .Field("connectedAnchor", &HingeJoint2D::connectedAnchor)
                              .Field("autoConfigureConnectedAnchor", &HingeJoint2D::autoConfigureConnectedAnchor)
                              .Field("useLimits", &HingeJoint2D::useLimits)
                              .Field("limits", &HingeJoint2D::limits)
                              .Field("useMotor", &HingeJoint2D::useMotor)
                              .Field("motor", &HingeJoint2D::motor)
                              .Field("enableCollision", &HingeJoint2D::enableCollision);

} // namespace


namespace {

bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

} // namespace

HingeJoint2D::HingeJoint2D() = default;

// Covers a component destroyed while still registered; after OnDisable, physics_ is already null
// and nothing is left to do.
HingeJoint2D::~HingeJoint2D() {
    if (physics_) {
        physics_->Unregister(*this);
    }
}

void HingeJoint2D::OnEnable() {
    PhysicsWorld2D::For(GetWorld()).Register(*this);
}

void HingeJoint2D::OnDisable() {
    if (physics_) {
        physics_->Unregister(*this);
    }
}

Rigidbody2D* HingeJoint2D::GetAttachedRigidbody() const {
    return gameObject ? gameObject->GetComponent<Rigidbody2D>() : nullptr;
}

float HingeJoint2D::GetJointAngle() const {
    return joint_ ? joint_->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::GetJointSpeed() const {
    return joint_ ? joint_->GetJointSpeed() * Mathf::Rad2Deg : 0.0f;
}

// True for either side of the built joint, so the physics world can drop it before it destroys one
// of the two bodies.
bool HingeJoint2D::Uses(const b2Body* body) const {
    return joint_ && (builtBody_ == body || builtConnected_ == body);
}

void HingeJoint2D::DestroyJoint() {
    if (joint_ && physics_) {
        physics_->GetB2World().DestroyJoint(joint_);
    }
    joint_ = nullptr;
    builtBody_ = nullptr;
    builtConnected_ = nullptr;
}

void HingeJoint2D::Sync() {
    if (!physics_) {
        return;
    }
    Rigidbody2D* own = GetAttachedRigidbody();
    b2Body* body = own ? own->GetBody() : nullptr;
    if (!body) {
        DestroyJoint();
        return;
    }
    Rigidbody2D* other = connectedBody.Get();
    b2Body* connected = other ? other->GetBody() : nullptr;
    if (!connected) {
        connected = physics_->GetGroundBody();
    }
    // Box2D joints need two different bodies, so a hinge connected to its own body is dropped.
    if (connected == body) {
        DestroyJoint();
        return;
    }
    // Bodies, anchors and the collision flag are fixed when a Box2D joint is created, so a change
    // in any of them means a new one. connectedAnchor counts only when it is set by hand; in
    // automatic mode it is an output of this method.
    const bool remake = !joint_ || builtBody_ != body || builtConnected_ != connected ||
                        !Same(anchor, builtAnchor_) || enableCollision != builtCollision_ ||
                        (!autoConfigureConnectedAnchor && !Same(connectedAnchor, builtConnectedAnchor_));
    if (remake) {
        DestroyJoint();
        const b2Vec2 worldAnchor = body->GetWorldPoint(b2Vec2(anchor.x, anchor.y));
        // With the body unrotated at (2, 0) and anchor (1, 0), the world anchor is (3, 0); a
        // connected body unrotated at (5, 0) then gets connectedAnchor (-2, 0).
        if (autoConfigureConnectedAnchor) {
            const b2Vec2 local = connected->GetLocalPoint(worldAnchor);
            connectedAnchor = Vector2(local.x, local.y);
        }
        b2RevoluteJointDef def;
        def.bodyA = body;
        def.bodyB = connected;
        def.localAnchorA = b2Vec2(anchor.x, anchor.y);
        def.localAnchorB = b2Vec2(connectedAnchor.x, connectedAnchor.y);
        // The present relative angle becomes zero for the joint, so limits and GetJointAngle count
        // from the pose at creation.
        def.referenceAngle = connected->GetAngle() - body->GetAngle();
        def.collideConnected = enableCollision;
        joint_ = static_cast<b2RevoluteJoint*>(physics_->GetB2World().CreateJoint(&def));
        builtBody_ = body;
        builtConnected_ = connected;
        builtAnchor_ = anchor;
        builtConnectedAnchor_ = connectedAnchor;
        builtCollision_ = enableCollision;
        body->SetAwake(true);
    }
    // Swapped limits are accepted: min 30 and max -30 give the range -30 to 30, since Box2D needs
    // lower <= upper.
    const float lower = std::min(limits.min, limits.max) * Mathf::Deg2Rad;
    const float upper = std::max(limits.min, limits.max) * Mathf::Deg2Rad;
    // Values are compared first because Box2D's setters wake both bodies, and an unchanged joint
    // must not keep them from sleeping.
    if (joint_->IsLimitEnabled() != useLimits) {
        joint_->EnableLimit(useLimits);
    }
    if (joint_->GetLowerLimit() != lower || joint_->GetUpperLimit() != upper) {
        joint_->SetLimits(lower, upper);
    }
    if (joint_->IsMotorEnabled() != useMotor) {
        joint_->EnableMotor(useMotor);
    }
    const float speed = motor.motorSpeed * Mathf::Deg2Rad;
    if (joint_->GetMotorSpeed() != speed) {
        joint_->SetMotorSpeed(speed);
    }
    if (joint_->GetMaxMotorTorque() != motor.maxMotorTorque) {
        joint_->SetMaxMotorTorque(std::max(motor.maxMotorTorque, 0.0f));
    }
}

} // namespace engine
