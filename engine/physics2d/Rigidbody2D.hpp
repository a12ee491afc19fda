#pragma once
// A 2D body in the world's Box2D simulation. The fields are plain values that
// game code and content set at will; the physics pushes changed values into
// Box2D before each step and copies the simulated ones (velocities) back after.
// Colliders on this object and its children (without a body of their own) are
// attached to it.

#include <box2d/box2d.h>

#include "engine/Component.hpp"
#include "engine/ITransformListener.hpp"
#include "engine/Vector2.hpp"
#include "engine/physics2d/ForceMode2D.hpp"
#include "engine/physics2d/RigidbodyConstraints2D.hpp"
#include "engine/physics2d/RigidbodyType2D.hpp"
#include "engine/physics2d/TransformFingerprint.hpp"

namespace engine {

class PhysicsWorld2D;

class Rigidbody2D : public Component, private ITransformListener {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1.0f;
    // Linear damping per second.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float gravityScale = 1.0f;
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
    // World units per second.
    Vector2 velocity;
    // Degrees per second, counter-clockwise.
    float angularVelocity = 0.0f;
    // Off: the body takes no part in the simulation, its colliders touch nothing.
    bool simulated = true;

    bool IsKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic);
    bool GetFreezeRotation() const { return HasConstraint(constraints, RigidbodyConstraints2D::FreezeRotation); }
    void SetFreezeRotation(bool freeze);

    // The body's placement in the simulation (world units, degrees).
    Vector2 GetPosition() const;
    void SetPosition(Vector2 position);
    float GetRotation() const;
    void SetRotation(float degrees);
    // Moves a kinematic body there during the next step (with the velocity it
    // needs, so it pushes dynamic bodies); other bodies are placed at once.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

    // ---- used by the 2D physics
    b2Body* GetBody() const { return body_; }
    // Pushes changed fields into the body.
    void PushState();
    // Copies the simulated state back after a step (velocities, transform).
    void PullState(float fixedDeltaTime);
    // Teleports the body when its transform was moved by game code.
    void SyncFromTransform();
    void ApplyPendingMove(float fixedDeltaTime);
    void MarkMassDirty() { massDirty_ = true; }

private:
    friend class PhysicsWorld2D;
    // Queues the body for the next sync: game code may have moved it.
    void OnTransformChanged() override;
    void ApplyMass();

    PhysicsWorld2D* physics_ = nullptr;
    b2Body* body_ = nullptr;
    // What was last pushed to or read from Box2D, to spot changes by game code.
    RigidbodyType2D appliedType_ = RigidbodyType2D::Dynamic;
    float appliedMass_ = -1.0f;
    float appliedDrag_ = -1.0f;
    float appliedAngularDrag_ = -1.0f;
    float appliedGravityScale_ = -1.0f;
    RigidbodyConstraints2D appliedConstraints_ = RigidbodyConstraints2D::None;
    Vector2 appliedVelocity_;
    float appliedAngularVelocity_ = 0.0f;
    bool appliedSimulated_ = true;
    bool massDirty_ = true;
    // Transform placement the body was last synced with.
    b2Vec2 syncedPosition_{0.0f, 0.0f};
    float syncedAngle_ = 0.0f;
    TransformFingerprint placement_;
    // In the physics' queue of bodies to sync, and the order of registration.
    bool queued_ = false;
    // Inside the step's write-back into the transform, which needs no sync back.
    bool writingBack_ = false;
    long long registration_ = 0;
    bool hasPendingMove_ = false;
    b2Vec2 pendingPosition_{0.0f, 0.0f};
    bool hasPendingRotation_ = false;
    float pendingAngle_ = 0.0f;
    b2Vec2 frozenPosition_{0.0f, 0.0f};
};

} // namespace engine
