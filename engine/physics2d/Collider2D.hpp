#pragma once
// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on
// its object or above it; without one it is static. Its shape follows its
// transform (position, rotation about z, lossy scale) and is rebuilt in Box2D
// whenever its parameters or placement change. It hears of those changes as
// they happen (its watched fields, its transform's listeners) and queues
// itself with the physics, which re-syncs only queued colliders.

#include <box2d/box2d.h>

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/IFieldOwner.hpp"
#include "engine/ITransformListener.hpp"
#include "engine/Vector2.hpp"
#include "engine/Watched.hpp"
#include "engine/physics2d/ColliderDistance2D.hpp"
#include "engine/physics2d/TransformFingerprint.hpp"
#include "engine/physics2d/TransformPose2D.hpp"
#include "engine/physics3d/Bounds.hpp"

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

// Authored outline of a collider in its object's own plane (offset applied).
struct ColliderOutline2D {
    enum class Kind { Circle, Polygon, Polyline };
    Kind kind = Kind::Polygon;
    std::vector<b2Vec2> points;
    b2Vec2 center{0.0f, 0.0f};
    float radius = 0.0f;
};

class Collider2D : public Behaviour, protected IFieldOwner, private ITransformListener {
public:
    Collider2D();
    ~Collider2D() override;

    Watched<Vector2> offset{this};
    Watched<bool> isTrigger{this, false};
    Watched<float> friction{this, 0.4f};
    Watched<float> bounciness{this, 0.0f};

    // Null for a static collider (or while not in the simulation).
    Rigidbody2D* GetAttachedRigidbody() const;
    // World-space box around the shape; empty at the transform while not in the simulation.
    Bounds GetBounds() const;
    bool OverlapPoint(Vector2 point) const;
    // The point of the collider nearest to `position`; `position` itself when inside.
    Vector2 ClosestPoint(Vector2 position) const;
    ColliderDistance2D Distance(const Collider2D& other) const;
    // Touching after the last step (a contact or trigger overlap is current).
    bool IsTouching(const Collider2D& other) const;
    // Order of creation, which overlap results and contacts follow.
    long long GetCreationOrder() const { return creationOrder_; }

    void OnEnable() override;
    void OnDisable() override;

    // ---- used by the 2D physics
    // Re-places the collider and, when needed, re-attaches it (its body or its
    // parents changed) and rebuilds the fixtures.
    void Sync();
    // The nearest body may have changed (a body was added or removed above it).
    void MarkReattach();
    void DestroyFixtures();
    const std::vector<b2Fixture*>& GetFixtures() const { return fixtures_; }
    b2Body* GetBody() const;
    // Called when the attached body goes away.
    void Detach();
    // Brings this collider (and its body) up to date with the transforms.
    void SyncForQuery();
    // Queues the collider for the next sync (its placement or setup changed).
    void MarkChanged();

protected:
    void OnFieldChanged() override { MarkChanged(); }
    // The collider's outlines in its object's plane, offset applied.
    virtual void GetOutlines(std::vector<ColliderOutline2D>& out) const = 0;
    // The subclass's own parameters changed since they were last built.
    virtual bool ShapeParametersChanged() const = 0;
    virtual void MarkShapeParametersBuilt() = 0;

private:
    friend class PhysicsWorld2D;
    void OnTransformChanged() override { MarkChanged(); }
    void BuildFixtures(const Affine2D& affine);
    void EnsureOwnBody();

    PhysicsWorld2D* physics_ = nullptr;
    Rigidbody2D* attached_ = nullptr;
    b2Body* ownBody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    bool built_ = false;
    Affine2D builtAffine_;
    Vector2 builtOffset_;
    bool builtTrigger_ = false;
    float builtFriction_ = 0.4f;
    float builtBounciness_ = 0.0f;
    // Layer the contact filter last saw; a change refilters the fixtures.
    int filteredLayer_ = -1;
    TransformFingerprint placement_;
    bool reattachPending_ = true;
    // In the physics' queue of colliders to sync.
    bool queued_ = false;
    // Order of registration with the physics, which syncs follow.
    long long registration_ = 0;
    long long creationOrder_ = 0;
};

} // namespace engine
