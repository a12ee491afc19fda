#pragma once
// The 2D simulation of one World, plugged in as a system. Each fixed step:
// transforms into Box2D, b2World::Step, bodies back into transforms, then the
// trigger and collision callbacks. Box2D makes contacts only where a dynamic
// body takes part; pairs of kinematic and static colliders (the player's
// transform-moved body against level geometry and triggers) get their own
// overlap pass here, so game code sees one stream of contacts.
// Colliders and bodies queue themselves when their placement or setup changes
// (transform listeners, watched fields); queries and steps sync only the queue.

#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/Component.hpp"
#include "engine/IWorldSystem.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector2.hpp"
#include "engine/physics2d/ContactPoint2D.hpp"
#include "engine/physics2d/RaycastHit2D.hpp"

namespace engine {

class Collider2D;
class HingeJoint2D;
class Rigidbody2D;
class World;

class PhysicsWorld2D : public IWorldSystem {
public:
    // Runs before the 3D physics inside the fixed step.
    static constexpr int SystemOrder = -200;

    PhysicsWorld2D();
    ~PhysicsWorld2D() override;

    static PhysicsWorld2D& For(World& world);
    // The current world's 2D physics; null without a current world.
    static PhysicsWorld2D* Current();

    void FixedStep(float fixedDeltaTime) override;

    void Register(Collider2D& collider);
    // With reportExits, every contact the collider had ends with an exit callback.
    void Unregister(Collider2D& collider, bool reportExits);
    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);
    void Register(HingeJoint2D& joint);
    void Unregister(HingeJoint2D& joint);

    // Brings Box2D up to date with transforms moved by game code: the queued
    // bodies, then the queued colliders, in the order they registered.
    void SyncTransforms();
    // Re-reads every body and collider, queued or not.
    void ResyncAll();
    void Queue(Collider2D& collider);
    void Queue(Rigidbody2D& body);

    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask);
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask);
    std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask);
    std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask);
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask);

    void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore);
    bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;
    // After a change of the layer matrix.
    void RefilterAll();
    // Layers, ignored pairs; the same rule for Box2D's contacts and our own pass.
    bool ShouldCollide(const Collider2D& a, const Collider2D& b) const;
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;

    b2World& GetB2World() { return *world_; }
    // Anchor of joints without a connected body.
    b2Body* GetGroundBody();

private:
    using PairKey = std::pair<long long, long long>;
    enum class Phase { Enter, Stay, Exit };

    struct ContactRecord {
        Ref<Collider2D> a; // the collider created first
        Ref<Collider2D> b;
        bool trigger = false;
        // World points; normals point from b into a.
        std::vector<b2Vec2> points;
        std::vector<float> separations;
        b2Vec2 normal{0.0f, 0.0f};
        // Velocity of b's body minus a's.
        b2Vec2 relativeVelocity{0.0f, 0.0f};
        // Its enter was delivered, so ending it owes an exit.
        bool announced = false;
    };
    struct ContactEvent {
        Phase phase = Phase::Enter;
        ContactRecord record;
    };
    class Filter;
    class Listener;

    static PairKey KeyOf(const Collider2D& a, const Collider2D& b);
    void SyncQueued(bool forStep);
    void SyncQueuedColliders();
    void Dequeue(Collider2D& collider);
    void Dequeue(Rigidbody2D& body);
    RaycastHit2D ClosestHit(b2Vec2 p1, b2Vec2 dir, float length, int layerMask);
    void CollectBox2DContacts(std::map<PairKey, ContactRecord>& out);
    void CollectOwnContacts(std::map<PairKey, ContactRecord>& out);
    void AddOwnPair(Collider2D& c, b2Fixture& fc, Collider2D& d, b2Fixture& fd,
                    std::map<PairKey, ContactRecord>& out);
    bool JointBlocksCollision(const b2Body* a, const b2Body* b) const;
    void Dispatch(std::vector<ContactEvent> events);
    void Deliver(const ContactEvent& event);
    static Component::Hook HookOf(Phase phase, bool trigger);
    void DeliverSide(Collider2D& self, Collider2D& other, const ContactEvent& event, bool selfIsA);
    bool PassesQuery(const Collider2D& collider, int layerMask) const;
    std::vector<RaycastHit2D> CastRay(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                      bool closestOnly);

    // The callbacks outlive the b2World that holds them.
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<HingeJoint2D*> joints_;
    std::vector<Collider2D*> queuedColliders_;
    std::vector<Rigidbody2D*> queuedBodies_;
    // Swapped with the queue while it is worked off.
    std::vector<Collider2D*> syncingColliders_;
    long long nextRegistration_ = 1;
    std::set<PairKey> ignored_;
    std::map<PairKey, ContactRecord> contacts_;
    // Relative velocity when Box2D saw a pair begin to touch (before the solver).
    std::map<PairKey, b2Vec2> beginVelocities_;
    std::vector<ContactEvent> pendingEvents_;
    bool dispatching_ = false;
};

} // namespace engine
