/*
 * Keeps a component's plain fields and its Box2D body in step. PushState compares the fields with
 * the applied copies and hands over what differs; ApplyPendingMove then turns requested moves into
 * velocities for one step, and PullState reads the result back into fields and transform. Moves
 * made by game code travel the other way, through OnTransformChanged and SyncFromTransform.
 * Nothing here assigns physics_ or body_; that is left to PhysicsWorld2D, a friend, so the methods
 * must cope with either being null.
 */
#include "engine/physics2d/Rigidbody2D.hpp"

#include "engine/content/TypeBuilder.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/physics2d/PhysicsWorld2D.hpp"
#include "engine/physics2d/TransformPose2D.hpp"

namespace engine {

namespace {

// Initialized for the side effect: the enum names are registered during static initialization, as
// are the constraints and the fields below.
const bool bodyTypes = RegisterEnum<RigidbodyType2D>({{"Dynamic", RigidbodyType2D::Dynamic},
                                                      {"Kinematic", RigidbodyType2D::Kinematic},
                                                      {"Static", RigidbodyType2D::Static}});
const bool constraintSets =
    RegisterEnum<RigidbodyConstraints2D>({{"None", RigidbodyConstraints2D::None},
                                          {"FreezePositionX", RigidbodyConstraints2D::FreezePositionX},
                                          {"FreezePositionY", RigidbodyConstraints2D::FreezePositionY},
                                          {"FreezePosition", RigidbodyConstraints2D::FreezePosition},
                                          {"FreezeRotation", RigidbodyConstraints2D::FreezeRotation},
                                          {"FreezeAll", RigidbodyConstraints2D::FreezeAll}});
const auto registration = Register<Rigidbody2D>("Rigidbody2D")
                              .Field("bodyType", &Rigidbody2D::bodyType)
                              .Field("mass", &Rigidbody2D::mass)
                              .Field("drag", &Rigidbody2D::drag)
                              .Field("angularDrag", &Rigidbody2D::angularDrag)
                              .Field("gravityScale", &Rigidbody2D::gravityScale)
                              .Field("constraints", &Rigidbody2D::constraints)
                              .Field("velocity", &Rigidbody2D::velocity)
                              .Field("angularVelocity", &Rigidbody2D::angularVelocity)
                              .Field("simulated", &Rigidbody2D::simulated);

} // namespace

namespace {

// Box2D replaces a mass of zero or less by 1, so a tiny positive floor keeps a body authored with
// mass 0 light.
constexpr float minimumMass = 1e-4f;

// A plain cast would not do: Box2D numbers static 0 and dynamic 2, the reverse of RigidbodyType2D.
b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

// Exact comparison, so even the smallest change to a velocity is pushed.
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

} // namespace

Rigidbody2D::Rigidbody2D() = default;

// Covers a body destroyed while still registered, so that the physics keeps no pointer to it.
Rigidbody2D::~Rigidbody2D() {
    if (physics_) {
        physics_->Unregister(*this);
    }
}

void Rigidbody2D::OnEnable() { PhysicsWorld2D::For(GetWorld()).Register(*this); }

void Rigidbody2D::OnDisable() {
    if (physics_) {
        physics_->Unregister(*this);
    }
}

void Rigidbody2D::OnTransformChanged() {
    if (physics_ && !writingBack_) {
        physics_->Queue(*this);
    }
}

// Passing false makes the body dynamic even if it was static before.
void Rigidbody2D::SetIsKinematic(bool kinematic) {
    bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    constraints = freeze ? (constraints | RigidbodyConstraints2D::FreezeRotation)
                         : (constraints & ~RigidbodyConstraints2D::FreezeRotation);
}

// The simulated position wins over the transform, so a transform moved by game code shows here
// only after the next sync.
Vector2 Rigidbody2D::GetPosition() const {
    if (body_) {
        const b2Vec2 p = body_->GetPosition();
        return {p.x, p.y};
    }
    const b2Vec2 p = TransformPose2D::Position(*transform);
    return {p.x, p.y};
}

float Rigidbody2D::GetRotation() const {
    return (body_ ? body_->GetAngle() : TransformPose2D::Angle(*transform)) * Mathf::Rad2Deg;
}

// Writes the position alone, then syncs at once, so GetPosition returns the new place without
// waiting for the queue.
void Rigidbody2D::SetPosition(Vector2 position) {
    TransformPose2D::Write(*transform, b2Vec2(position.x, position.y), 0.0f, true, false);
    if (body_) {
        SyncFromTransform();
    }
}

void Rigidbody2D::SetRotation(float degrees) {
    TransformPose2D::Write(*transform, b2Vec2(0.0f, 0.0f), degrees * Mathf::Deg2Rad, false, true);
    if (body_) {
        SyncFromTransform();
    }
}

// Kinematic and dynamic bodies both wait for the next step; a static body cannot carry a velocity
// and is placed at once. A second call before the step replaces the target.
void Rigidbody2D::MovePosition(Vector2 position) {
    if (!body_ || bodyType == RigidbodyType2D::Static) {
        SetPosition(position);
        return;
    }
    hasPendingMove_ = true;
    pendingPosition_ = b2Vec2(position.x, position.y);
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!body_ || bodyType == RigidbodyType2D::Static) {
        SetRotation(degrees);
        return;
    }
    hasPendingRotation_ = true;
    pendingAngle_ = degrees * Mathf::Deg2Rad;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!body_) {
        return;
    }
    // A body turned dynamic in this frame must take the push.
    PushState();
    const b2Vec2 f(force.x, force.y);
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulseToCenter(f, true);
        // The impulse acts at once, so the result is mirrored into the field. With mass 2 at rest,
        // an impulse of (4,0) makes velocity (2,0), and game code adding 1 to x then gets 3 rather
        // than 1.
        const b2Vec2 v = body_->GetLinearVelocity();
        velocity = appliedVelocity_ = Vector2(v.x, v.y);
    } else {
        // A force only accumulates until the step; PullState brings the resulting velocity back.
        body_->ApplyForceToCenter(f, true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) {
        return;
    }
    // Also hands over a freshly assigned angularVelocity, which the read-back below would
    // otherwise overwrite.
    PushState();
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyAngularImpulse(torque, true);
        angularVelocity = appliedAngularVelocity_ = body_->GetAngularVelocity() * Mathf::Rad2Deg;
    } else {
        body_->ApplyTorque(torque, true);
    }
}

// Without a body this is false, so IsAwake reports true.
bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

// Box2D clears the velocities of a body it puts to sleep. Fields and applied copies follow
// together, so PushState sees no difference; a velocity assigned but not yet pushed is discarded.
void Rigidbody2D::Sleep() {
    if (body_) {
        body_->SetAwake(false);
        velocity = appliedVelocity_ = Vector2::zero;
        angularVelocity = appliedAngularVelocity_ = 0.0f;
    }
}

void Rigidbody2D::WakeUp() {
    if (body_) {
        body_->SetAwake(true);
    }
}

void Rigidbody2D::ApplyMass() {
    // Cleared before the early return too: a later switch to dynamic sets the flag again in
    // PushState.
    massDirty_ = false;
    appliedMass_ = mass;
    if (bodyType != RigidbodyType2D::Dynamic) {
        return;
    }
    // Box2D derives mass and inertia from the fixtures at density 1; the
    // authored mass rescales both, keeping the shape's distribution.
    body_->ResetMassData();
    // The reset above matters, as the body would otherwise report the mass set last time and not
    // the one from its fixtures.
    b2MassData data;
    body_->GetMassData(&data);
    const float wanted = std::max(mass, minimumMass);
    const bool hasShape = !(body_->GetFixtureList() == nullptr);
    if (hasShape && data.mass > 0.0f) {
        // A centred 2 by 2 box has mass 4 and inertia 2.67 at density 1; an authored mass of 2
        // gives scale 0.5 and inertia 1.33, with the centre unchanged.
        const float scale = wanted / data.mass;
        data.I *= scale;
    } else {
        // With no shape to derive from, the body becomes a point mass at its origin, and zero
        // inertia means torque does not turn it.
        data.center.SetZero();
        data.I = 0.0f;
    }
    data.mass = wanted;
    body_->SetMassData(&data);
}

void Rigidbody2D::PushState() {
    if (!body_) {
        return;
    }
    // The type goes first because Box2D ignores velocities set on a static body. A body made
    // dynamic and given a velocity in the same frame would otherwise lose it, with the applied
    // copy already marked as pushed.
    if (bodyType != appliedType_) {
        body_->SetType(ToBox2D(bodyType));
        appliedType_ = bodyType;
        // Changing the type makes Box2D recompute the mass from the fixtures, so the authored one
        // must be applied again.
        massDirty_ = true;
    }
    if (simulated != appliedSimulated_) {
        body_->SetEnabled(simulated);
        appliedSimulated_ = simulated;
    }
    if (drag != appliedDrag_) {
        // Only the value given to Box2D is clamped; the copy keeps the raw field, so a negative
        // drag does not count as changed on every push.
        body_->SetLinearDamping(std::max(drag, 0.0f));
        appliedDrag_ = drag;
    }
    if (angularDrag != appliedAngularDrag_) {
        body_->SetAngularDamping(std::max(angularDrag, 0.0f));
        appliedAngularDrag_ = angularDrag;
    }
    if (gravityScale != appliedGravityScale_) {
        body_->SetGravityScale(gravityScale);
        appliedGravityScale_ = gravityScale;
    }
    if (constraints != appliedConstraints_) {
        // Only the rotation freeze is left to Box2D, and setting it resets the mass data. Position
        // freezes are enforced in ApplyPendingMove and PullState.
        body_->SetFixedRotation(GetFreezeRotation());
        appliedConstraints_ = constraints;
        massDirty_ = true;
    }
    if (massDirty_ || mass != appliedMass_) {
        ApplyMass();
    }
    if (!Same(velocity, appliedVelocity_)) {
        body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
        // Setting a zero velocity leaves a sleeping body asleep.
        if (velocity.SqrMagnitude() > 0.0f) {
            body_->SetAwake(true);
        }
        appliedVelocity_ = velocity;
    }
    if (angularVelocity != appliedAngularVelocity_) {
        body_->SetAngularVelocity(angularVelocity * Mathf::Deg2Rad);
        if (angularVelocity != 0.0f) {
            body_->SetAwake(true);
        }
        appliedAngularVelocity_ = angularVelocity;
    }
}

void Rigidbody2D::SyncFromTransform() {
    if (!body_ || placement_.Matches(*transform)) {
        return;
    }
    const b2Vec2 position = TransformPose2D::Position(*transform);
    const float angle = TransformPose2D::Angle(*transform);
    // The transform may have changed without altering the 2D pose; then the body is neither moved
    // nor woken, and only the fingerprint is refreshed.
    if (position.x != syncedPosition_.x || position.y != syncedPosition_.y || angle != syncedAngle_) {
        body_->SetTransform(position, angle);
        body_->SetAwake(true);
        syncedPosition_ = position;
        syncedAngle_ = angle;
    }
    placement_.Remember(*transform);
}

// Runs after PushState and before the step, since a velocity pushed later would replace the one
// set here. The pending flags stay set for PullState, and with no time step the request simply
// waits.
void Rigidbody2D::ApplyPendingMove(float fixedDeltaTime) {
    if (!body_ || fixedDeltaTime <= 0.0f) {
        return;
    }
    // Kept so that PullState can put frozen axes back where they were before the step.
    frozenPosition_ = body_->GetPosition();
    if (hasPendingMove_) {
        const b2Vec2 delta = pendingPosition_ - body_->GetPosition();
        // From (0,0) to (1,0) in a step of 0.02 gives a velocity of 50 for that step.
        body_->SetLinearVelocity((1.0f / fixedDeltaTime) * delta);
        body_->SetAwake(true);
    }
    if (hasPendingRotation_) {
        // The angle difference is not wrapped: going from 10 to 370 degrees is a full turn.
        body_->SetAngularVelocity((pendingAngle_ - body_->GetAngle()) / fixedDeltaTime);
        body_->SetAwake(true);
    }
    // Comes after the pending move, so a move along a frozen axis gets no velocity.
    if (bodyType == RigidbodyType2D::Dynamic) {
        b2Vec2 v = body_->GetLinearVelocity();
        if (HasConstraint(constraints, RigidbodyConstraints2D::FreezePositionX)) {
            v.x = 0.0f;
        }
        if (HasConstraint(constraints, RigidbodyConstraints2D::FreezePositionY)) {
            v.y = 0.0f;
        }
        body_->SetLinearVelocity(v);
    }
}

void Rigidbody2D::PullState(float fixedDeltaTime) {
    (void)fixedDeltaTime;
    if (!body_) {
        return;
    }
    b2Vec2 position = body_->GetPosition();
    float angle = body_->GetAngle();
    bool placed = false;
    if (hasPendingMove_) {
        // Land exactly on the asked point and drop the one-step velocity.
        position = pendingPosition_;
        // The applied copy still holds the velocity from before the move, because ApplyPendingMove
        // changed the body alone.
        body_->SetLinearVelocity(b2Vec2(appliedVelocity_.x, appliedVelocity_.y));
        hasPendingMove_ = false;
        placed = true;
    }
    if (hasPendingRotation_) {
        angle = pendingAngle_;
        body_->SetAngularVelocity(appliedAngularVelocity_ * Mathf::Deg2Rad);
        hasPendingRotation_ = false;
        placed = true;
    }
    // The solver can still push a body along a frozen axis, so the position is restored as well.
    // This overrides a pending target: moving from (1,1) to (5,5) with X frozen ends at (1,5).
    if (bodyType == RigidbodyType2D::Dynamic) {
        b2Vec2 v = body_->GetLinearVelocity();
        if (HasConstraint(constraints, RigidbodyConstraints2D::FreezePositionX)) {
            position.x = frozenPosition_.x;
            v.x = 0.0f;
            placed = true;
        }
        if (HasConstraint(constraints, RigidbodyConstraints2D::FreezePositionY)) {
            position.y = frozenPosition_.y;
            v.y = 0.0f;
            placed = true;
        }
        body_->SetLinearVelocity(v);
    }
    if (placed) {
        body_->SetTransform(position, angle);
    }
    const b2Vec2 v = body_->GetLinearVelocity();
    // Field and copy are set together so the next PushState does not take the result for a change;
    // a velocity assigned since the last push is overwritten.
    velocity = appliedVelocity_ = Vector2(v.x, v.y);
    angularVelocity = appliedAngularVelocity_ = body_->GetAngularVelocity() * Mathf::Rad2Deg;

    // A resting body matches the synced pose and leaves the transform untouched.
    const bool moved = position.x != syncedPosition_.x || position.y != syncedPosition_.y;
    const bool turned = angle != syncedAngle_;
    if (moved || turned) {
        // The body is where the transform is going: no need to queue it for a sync.
        writingBack_ = true;
        TransformPose2D::Write(*transform, position, angle, moved, turned);
        writingBack_ = false;
        // Read back from the transform instead of reusing position and angle, so rounding in the
        // conversion is not mistaken for a move by game code.
        syncedPosition_ = TransformPose2D::Position(*transform);
        syncedAngle_ = TransformPose2D::Angle(*transform);
        placement_.Remember(*transform);
    }
}

} // namespace engine
