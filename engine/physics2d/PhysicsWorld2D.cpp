/*
 * Runs Box2D for one world and turns its results into component callbacks and query answers.
 * Colliders, bodies and joints register here; queued colliders and bodies are synced into Box2D
 * before a step or a query. FixedStep then steps, reads the results back, and compares this step's
 * touching pairs with the last step's to produce enter, stay and exit events. Pairs are keyed by
 * creation order, which also fixes the sign of normals and velocities. Kinematic bodies touching
 * kinematic or static ones get no Box2D contact, so those pairs are searched for separately and go
 * into the same map.
 */
#include "engine/physics2d/PhysicsWorld2D.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Collision2D.hpp"
#include "engine/physics2d/HingeJoint2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/physics2d/ShapeQuery2D.hpp"

namespace engine {

namespace {

// Rays asked to reach infinitely far stop here (world units).
constexpr float maxRayLength = 100000.0f;
// Half the side of the small box used to look up a point in the broad phase; the exact shape test
// then decides.
constexpr float pointProbe = 1e-4f;

// The fixture's user data carries the collider's address; callers treat null as a fixture to skip.
Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

// Linear velocity only: spin adds nothing, and a collider without a body counts as at rest.
b2Vec2 BodyVelocity(const Collider2D& collider) {
    const b2Body* body = collider.GetBody();
    return body ? body->GetLinearVelocity() : b2Vec2(0.0f, 0.0f);
}

Vector2 ToVector(const b2Vec2& v) { return {v.x, v.y}; }

bool KinematicAndEnabled(const b2Body* body) { return body->GetType() == b2_kinematicBody && body->IsEnabled(); }

// Adapts a callable to Box2D's query interface, so queries can be written as lambdas.
template <class F>
class AabbQuery : public b2QueryCallback {
public:
    explicit AabbQuery(F f) : f_(std::move(f)) {}
    bool ReportFixture(b2Fixture* fixture) override {
        f_(*fixture);
        // True keeps the query going; false would end it at the first fixture.
        return true;
    }

private:
    F f_;
};

// Box2D compares enlarged bounding boxes here, so f may receive fixtures that lie outside the box
// and must test the real shape. A fixture with several child shapes can be reported more than
// once.
template <class F>
void QueryAabb(b2World& world, const b2AABB& box, F f) {
    AabbQuery<F> query(std::move(f));
    world.QueryAABB(&query, box);
}

} // namespace

// Box2D asks this before it makes a contact and again after Refilter. Overriding ShouldCollide
// replaces the default category and mask test, so PhysicsWorld2D::ShouldCollide decides, and a
// fixture without a collider collides with nothing.
class PhysicsWorld2D::Filter : public b2ContactFilter {
public:
    explicit Filter(PhysicsWorld2D& physics) : physics_(physics) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Collider2D* ca = ColliderOf(a);
        const Collider2D* cb = ColliderOf(b);
        return ca && cb && physics_.ShouldCollide(*ca, *cb);
    }

private:
    PhysicsWorld2D& physics_;
};

// Records how fast two colliders approach when their contact begins. This has to happen during the
// step, because the solver then changes the velocities: a box landing at (0, -5) may be at rest by
// the time contacts are collected.
class PhysicsWorld2D::Listener : public b2ContactListener {
public:
    explicit Listener(PhysicsWorld2D& physics) : physics_(physics) {}
    void BeginContact(b2Contact* contact) override {
        const Collider2D* ca = ColliderOf(contact->GetFixtureA());
        const Collider2D* cb = ColliderOf(contact->GetFixtureB());
        if (!ca || !cb) {
            return;
        }
        const PairKey key = KeyOf(*ca, *cb);
        const bool aFirst = ca->GetCreationOrder() == key.first;
        const Collider2D& first = aFirst ? *ca : *cb;
        const Collider2D& second = aFirst ? *cb : *ca;
        // emplace keeps the first value when further fixtures of the same pair begin touching in
        // this step.
        physics_.beginVelocities_.emplace(key, BodyVelocity(second) - BodyVelocity(first));
    }

private:
    PhysicsWorld2D& physics_;
};

PhysicsWorld2D::PhysicsWorld2D()
    : filter_(std::make_unique<Filter>(*this)),
      listener_(std::make_unique<Listener>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(Physics2D::gravity.x, Physics2D::gravity.y))) {
    // Box2D keeps plain pointers to both objects, so they have to live as long as the world uses
    // them.
    world_->SetContactFilter(filter_.get());
    world_->SetContactListener(listener_.get());
}

// Drops the components' pointers without destroying the Box2D objects one by one, since those
// belong to world_ and go with it.
PhysicsWorld2D::~PhysicsWorld2D() {
    // Components that outlive the system (world teardown order) must not reach back.
    for (HingeJoint2D* joint : joints_) {
        joint->joint_ = nullptr;
        joint->physics_ = nullptr;
    }
    for (Collider2D* collider : colliders_) {
        collider->fixtures_.clear();
        collider->ownBody_ = nullptr;
        collider->attached_ = nullptr;
        collider->physics_ = nullptr;
        collider->queued_ = false;
        if (!collider->gameObject->IsTearingDown()) {
            collider->transform->RemoveListener(*collider);
        }
    }
    for (Rigidbody2D* body : bodies_) {
        body->body_ = nullptr;
        body->physics_ = nullptr;
        body->queued_ = false;
        if (!body->gameObject->IsTearingDown()) {
            body->transform->RemoveListener(*body);
        }
    }
}

// Creates the system on first use, so even a query in a world without 2D components gets a physics
// world to ask.
PhysicsWorld2D& PhysicsWorld2D::For(World& world) { return world.GetOrAddSystem<PhysicsWorld2D>(SystemOrder); }

PhysicsWorld2D* PhysicsWorld2D::Current() {
    World* world = World::Current();
    return world ? &For(*world) : nullptr;
}

// Puts the smaller creation number first, so (7, 3) and (3, 7) both give {3, 7} and a pair has one
// entry whichever way it is found.
PhysicsWorld2D::PairKey PhysicsWorld2D::KeyOf(const Collider2D& a, const Collider2D& b) {
    const long long x = a.GetCreationOrder();
    const long long y = b.GetCreationOrder();
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

// Made on first use and left at the origin with no rotation, so its local space is world space;
// hinges without a connected body are pinned to it.
b2Body* PhysicsWorld2D::GetGroundBody() {
    if (!ground_) {
        b2BodyDef def;
        def.type = b2_staticBody;
        ground_ = world_->CreateBody(&def);
    }
    return ground_;
}

// ---- registration

void PhysicsWorld2D::Register(Collider2D& collider) {
    // Registering twice would list the collider twice and add it as a listener again.
    if (collider.physics_ == this) {
        return;
    }
    collider.physics_ = this;
    // Numbers only grow and colliders are appended, so the list stays sorted by registration_;
    // SyncQueuedColliders relies on that.
    collider.registration_ = nextRegistration_++;
    colliders_.push_back(&collider);
    collider.transform->AddListener(collider);
    collider.MarkReattach();
    collider.Sync();
}

// Removes the collider together with its contact records. With reportExits false the contacts end
// silently.
void PhysicsWorld2D::Unregister(Collider2D& collider, bool reportExits) {
    if (collider.physics_ != this) {
        return;
    }
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
    Dequeue(collider);
    // An object being torn down takes its transform (and listener counts) with it.
    if (!collider.gameObject->IsTearingDown()) {
        collider.transform->RemoveListener(collider);
    }
    // Fixtures go before the body: DestroyBody frees the fixtures still on it, which would leave
    // the collider with dangling pointers.
    collider.DestroyFixtures();
    if (collider.ownBody_) {
        world_->DestroyBody(collider.ownBody_);
        collider.ownBody_ = nullptr;
    }
    collider.attached_ = nullptr;
    collider.physics_ = nullptr;

    std::vector<ContactEvent> exits;
    const long long id = collider.GetCreationOrder();
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (it->first.first == id || it->first.second == id) {
            // A contact whose enter event was not yet delivered ends without an exit; Deliver will
            // find it gone and skip the enter too.
            if (reportExits && it->second.announced) {
                exits.push_back(ContactEvent{Phase::Exit, it->second});
            }
            it = contacts_.erase(it);
        } else {
            ++it;
        }
    }
    // Sent only after the loop, because callbacks may disable further colliders and so change
    // contacts_ themselves.
    if (!exits.empty()) {
        Dispatch(std::move(exits));
    }
}

void PhysicsWorld2D::Register(Rigidbody2D& body) {
    if (body.physics_ == this) {
        return;
    }
    b2BodyDef def;
    switch (body.bodyType) {
        case RigidbodyType2D::Kinematic:
            def.type = b2_kinematicBody;
            break;
        case RigidbodyType2D::Static:
            def.type = b2_staticBody;
            break;
        default:
            def.type = b2_dynamicBody;
            break;
    }
    const b2Transform pose = TransformPose2D::Pose(*body.transform);
    def.position = pose.p;
    def.angle = pose.q.GetAngle();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    body.physics_ = this;
    body.body_ = world_->CreateBody(&def);
    body.appliedType_ = body.bodyType;
    // These values are set to differ from the fields they mirror (gravityScale 1 is recorded as 2,
    // simulated as its opposite), so that they do not pass as already applied to the new body when
    // PushState runs. The type is the exception, as the definition above carries it.
    body.appliedMass_ = -1.0f;
    body.appliedDrag_ = -1.0f;
    body.appliedAngularDrag_ = -1.0f;
    body.appliedGravityScale_ = body.gravityScale + 1.0f;
    body.appliedConstraints_ = ~body.constraints;
    body.appliedVelocity_ = Vector2(body.velocity.x + 1.0f, 0.0f);
    body.appliedAngularVelocity_ = body.angularVelocity + 1.0f;
    body.appliedSimulated_ = !body.simulated;
    body.massDirty_ = true;
    // The body was just created at this pose, so it is recorded as synced.
    body.syncedPosition_ = TransformPose2D::Position(*body.transform);
    body.syncedAngle_ = TransformPose2D::Angle(*body.transform);
    body.PushState();
    body.registration_ = nextRegistration_++;
    bodies_.push_back(&body);
    body.transform->AddListener(body);
    // Colliders here and below may have been attached to another body, or to none, before this one
    // existed.
    for (Collider2D* collider : body.gameObject->GetComponentsInChildren<Collider2D>(true)) {
        collider->MarkReattach();
    }
}

void PhysicsWorld2D::Unregister(Rigidbody2D& body) {
    if (body.physics_ != this) {
        return;
    }
    // DestroyBody would also free the joints on this body, so hinges using it on either side let
    // go first and keep no stale pointer.
    for (HingeJoint2D* joint : joints_) {
        if (joint->Uses(body.body_)) {
            joint->DestroyJoint();
        }
    }
    // The same holds for fixtures: attached colliders must detach while the body still exists.
    for (Collider2D* collider : colliders_) {
        if (collider->attached_ == &body) {
            collider->Detach();
        }
    }
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
    Dequeue(body);
    if (!body.gameObject->IsTearingDown()) {
        body.transform->RemoveListener(body);
    }
    world_->DestroyBody(body.body_);
    body.body_ = nullptr;
    body.physics_ = nullptr;
}

void PhysicsWorld2D::Register(HingeJoint2D& joint) {
    if (joint.physics_ == this) {
        return;
    }
    // Only lists the joint; the Box2D joint is made by Sync in the next step, after bodies and
    // colliders are in place.
    joint.physics_ = this;
    joints_.push_back(&joint);
}

void PhysicsWorld2D::Unregister(HingeJoint2D& joint) {
    if (joint.physics_ != this) {
        return;
    }
    // DestroyJoint reaches the Box2D world through physics_, so that pointer is cleared last.
    joint.DestroyJoint();
    joints_.erase(std::remove(joints_.begin(), joints_.end(), &joint), joints_.end());
    joint.physics_ = nullptr;
}

// ---- filtering

bool PhysicsWorld2D::ShouldCollide(const Collider2D& a, const Collider2D& b) const {
    // A collider may own several fixtures, which must not collide with each other.
    if (&a == &b) {
        return false;
    }
    if (!Physics2D::LayerMatrix().LayersCollide(a.gameObject->layer, b.gameObject->layer)) {
        return false;
    }
    return !ignored_.contains(KeyOf(a, b));
}

void PhysicsWorld2D::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    if (&a == &b) {
        return;
    }
    if (ignore) {
        ignored_.insert(KeyOf(a, b));
    } else {
        ignored_.erase(KeyOf(a, b));
    }
    // The new rule reaches existing contacts only through Refilter; the next step then drops or
    // creates contacts to match.
    for (const Collider2D* c : {&a, &b}) {
        for (b2Fixture* fixture : c->fixtures_) {
            fixture->Refilter();
        }
    }
}

bool PhysicsWorld2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
    return ignored_.contains(KeyOf(a, b));
}

void PhysicsWorld2D::RefilterAll() {
    for (Collider2D* collider : colliders_) {
        for (b2Fixture* fixture : collider->fixtures_) {
            fixture->Refilter();
        }
    }
}

// Answers from the last step's records: a transform moved since then has no effect until the next
// FixedStep.
bool PhysicsWorld2D::IsTouching(const Collider2D& a, const Collider2D& b) const {
    return contacts_.contains(KeyOf(a, b));
}

// Box2D applies this rule to its own contacts; it is repeated here for the pairs handled by
// AddOwnPair. A joint appears in the lists of both its bodies, so walking one list is enough.
bool PhysicsWorld2D::JointBlocksCollision(const b2Body* a, const b2Body* b) const {
    for (const b2JointEdge* edge = a->GetJointList(); edge; edge = edge->next) {
        if (edge->other == b && !edge->joint->GetCollideConnected()) {
            return true;
        }
    }
    return false;
}

// ---- stepping

void PhysicsWorld2D::Queue(Collider2D& collider) {
    // The flag keeps each collider in the queue at most once, however often it is queued between
    // two syncs.
    if (collider.physics_ != this || collider.queued_) {
        return;
    }
    collider.queued_ = true;
    queuedColliders_.push_back(&collider);
}

void PhysicsWorld2D::Queue(Rigidbody2D& body) {
    if (body.physics_ != this || body.queued_) {
        return;
    }
    body.queued_ = true;
    queuedBodies_.push_back(&body);
}

// A collider that is going away must leave the queue, or the next sync would follow a dangling
// pointer.
void PhysicsWorld2D::Dequeue(Collider2D& collider) {
    if (collider.queued_) {
        collider.queued_ = false;
        queuedColliders_.erase(std::remove(queuedColliders_.begin(), queuedColliders_.end(), &collider),
                               queuedColliders_.end());
    }
}

void PhysicsWorld2D::Dequeue(Rigidbody2D& body) {
    if (body.queued_) {
        body.queued_ = false;
        queuedBodies_.erase(std::remove(queuedBodies_.begin(), queuedBodies_.end(), &body), queuedBodies_.end());
    }
}

// Everything else kept its place and setup since it was last synced, so a
// full pass would find nothing to do there. Order matters to Box2D (proxy and
// contact order), so the queue is worked off in registration order, as a full
// pass over the lists would.
void PhysicsWorld2D::SyncQueued(bool forStep) {
    // A step visits every body, already in registration order, since PushState has to run for all
    // of them. A query needs only the placement of those that were queued.
    if (forStep) {
        for (Rigidbody2D* body : bodies_) {
            if (body->queued_) {
                body->queued_ = false;
                body->SyncFromTransform();
            }
            body->PushState();
        }
        queuedBodies_.clear();
    } else if (!queuedBodies_.empty()) {
        std::sort(queuedBodies_.begin(), queuedBodies_.end(),
                  [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->registration_ < b->registration_; });
        // The size is read on each pass, so bodies queued during this loop would be handled too.
        for (size_t i = 0; i < queuedBodies_.size(); ++i) {
            queuedBodies_[i]->queued_ = false;
            queuedBodies_[i]->SyncFromTransform();
        }
        queuedBodies_.clear();
    }
    // Colliders follow the bodies they attach to, and joints follow both, because a new hinge
    // takes its anchors from the bodies' current poses.
    SyncQueuedColliders();
    if (forStep) {
        for (HingeJoint2D* joint : joints_) {
            joint->Sync();
        }
        // Mass follows the fixtures just rebuilt.
        for (Rigidbody2D* body : bodies_) {
            body->PushState();
        }
    }
}

void PhysicsWorld2D::SyncQueuedColliders() {
    // Colliders queued while a batch runs land in queuedColliders_, apart from the swapped list
    // being worked on, and the loop takes them next.
    while (!queuedColliders_.empty()) {
        syncingColliders_.swap(queuedColliders_);
        // With 80 colliders, 11 queued ones take this path (88 > 80), while 10 are sorted instead.
        if (syncingColliders_.size() * 8 > colliders_.size()) {
            // Most of them: the list itself is in registration order, and cheaper to walk than to sort.
            syncingColliders_.clear();
            for (Collider2D* collider : colliders_) {
                if (collider->queued_) {
                    syncingColliders_.push_back(collider);
                }
            }
        } else {
            std::sort(syncingColliders_.begin(), syncingColliders_.end(),
                      [](const Collider2D* a, const Collider2D* b) { return a->registration_ < b->registration_; });
        }
        // Flags are cleared before any Sync runs, so a collider queued again during the batch is
        // accepted.
        for (Collider2D* collider : syncingColliders_) {
            collider->queued_ = false;
        }
        // A long queue waits on memory; fetching a few ahead hides most of it.
        constexpr size_t ahead = 4;
        const size_t count = syncingColliders_.size();
        for (size_t i = 0; i < count; ++i) {
            if (i + ahead < count) {
                __builtin_prefetch(syncingColliders_[i + ahead]->transform);
                __builtin_prefetch(syncingColliders_[i + ahead]->gameObject);
            }
            syncingColliders_[i]->Sync();
        }
        syncingColliders_.clear();
    }
}

// Ignores what is queued and syncs everything: bodies first, then colliders, each in registration
// order.
void PhysicsWorld2D::ResyncAll() {
    for (Rigidbody2D* body : bodies_) {
        body->queued_ = false;
        body->SyncFromTransform();
    }
    queuedBodies_.clear();
    for (Collider2D* collider : colliders_) {
        collider->queued_ = false;
        // Nothing taken on trust: the placement is read again as if never seen.
        collider->placement_.Forget();
        collider->Sync();
    }
    queuedColliders_.clear();
}

// Placement only: joints and pushed body state wait for the next step.
void PhysicsWorld2D::SyncTransforms() { SyncQueued(false); }

void PhysicsWorld2D::FixedStep(float fixedDeltaTime) {
    // Gravity is a static setting that may change at any time, so it is copied in on each step.
    world_->SetGravity(b2Vec2(Physics2D::gravity.x, Physics2D::gravity.y));
    SyncQueued(true);
    for (Rigidbody2D* body : bodies_) {
        body->ApplyPendingMove(fixedDeltaTime);
    }
    // Cleared before the step, so afterwards it holds only contacts that began in it.
    beginVelocities_.clear();
    // With a zero time step the solver is skipped, but contacts are still compared and events
    // still sent.
    if (fixedDeltaTime > 0.0f) {
        world_->Step(fixedDeltaTime, Physics2D::velocityIterations, Physics2D::positionIterations);
    }
    for (Rigidbody2D* body : bodies_) {
        body->PullState(fixedDeltaTime);
    }

    std::map<PairKey, ContactRecord> current;
    CollectBox2DContacts(current);
    CollectOwnContacts(current);

    // The step's events are all listed before any callback runs, because callbacks can change
    // contacts_.
    std::vector<ContactEvent> events;
    auto previous = contacts_.begin();
    auto now = current.begin();
    // Both maps are ordered by pair; walk them together so events come in pair order.
    while (previous != contacts_.end() || now != current.end()) {
        // If the last step had {1, 2} and {1, 5} and this one has {1, 3} and {1, 5}, the walk
        // gives exit {1, 2}, enter {1, 3}, stay {1, 5}.
        if (now == current.end() || (previous != contacts_.end() && previous->first < now->first)) {
            events.push_back(ContactEvent{Phase::Exit, previous->second});
            ++previous;
        } else if (previous == contacts_.end() || now->first < previous->first) {
            events.push_back(ContactEvent{Phase::Enter, now->second});
            ++now;
        } else {
            // A pair that switches between trigger and solid ends as one kind and begins as the
            // other, so each family of hooks sees a matching enter and exit.
            if (previous->second.trigger != now->second.trigger) {
                events.push_back(ContactEvent{Phase::Exit, previous->second});
                events.push_back(ContactEvent{Phase::Enter, now->second});
            } else {
                // The record is new in each step; the mark is set again so that a later Unregister
                // still reports the exit.
                now->second.announced = true;
                events.push_back(ContactEvent{Phase::Stay, now->second});
            }
            ++previous;
            ++now;
        }
    }
    // Replaced before dispatch, so Deliver and IsTouching see the state after this step.
    contacts_ = std::move(current);
    Dispatch(std::move(events));
}

void PhysicsWorld2D::CollectBox2DContacts(std::map<PairKey, ContactRecord>& out) {
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D can list a contact as soon as the bounding boxes overlap; only those whose shapes
        // touch count.
        if (!contact->IsTouching()) {
            continue;
        }
        Collider2D* ca = ColliderOf(contact->GetFixtureA());
        Collider2D* cb = ColliderOf(contact->GetFixtureB());
        if (!ca || !cb) {
            continue;
        }
        const PairKey key = KeyOf(*ca, *cb);
        const bool aFirst = ca->GetCreationOrder() == key.first;
        Collider2D& first = aFirst ? *ca : *cb;
        Collider2D& second = aFirst ? *cb : *ca;
        // Several contacts can belong to one pair, for instance when a collider has more than one
        // fixture; they add their points to a single record.
        auto [it, added] = out.try_emplace(key);
        ContactRecord& record = it->second;
        if (added) {
            record.a = Ref<Collider2D>(&first);
            record.b = Ref<Collider2D>(&second);
            record.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
            // A contact begun in this step uses the velocity noted by the listener; a lasting one
            // uses the present velocities.
            const auto begun = beginVelocities_.find(key);
            record.relativeVelocity =
                begun != beginVelocities_.end() ? begun->second : BodyVelocity(second) - BodyVelocity(first);
        }
        // Box2D computes no contact points for sensors, so there is nothing more to read.
        if (record.trigger) {
            continue;
        }
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal runs from fixture A to B; ours from `second` into `first`.
        const b2Vec2 normal = aFirst ? -manifold.normal : manifold.normal;
        record.normal = normal;
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
            record.points.push_back(manifold.points[i]);
            record.separations.push_back(manifold.separations[i]);
        }
    }
}

void PhysicsWorld2D::CollectOwnContacts(std::map<PairKey, ContactRecord>& out) {
    for (Collider2D* c : colliders_) {
        // Box2D pairs need a dynamic body; the kinematic ones are ours to find.
        Rigidbody2D* body = c->attached_;
        // Only enabled kinematic bodies start a search; static ones are found as their partners.
        if (!body || !body->GetBody() || !KinematicAndEnabled(body->GetBody())) {
            continue;
        }
        for (b2Fixture* fc : c->fixtures_) {
            QueryAabb(*world_, fc->GetAABB(0), [&](b2Fixture& fd) {
                Collider2D* d = ColliderOf(&fd);
                if (!d || d == c) {
                    return;
                }
                const b2Body* bodyD = fd.GetBody();
                // Pairs with a dynamic body already come from Box2D, and fixtures of the same body
                // do not collide.
                if (bodyD == fc->GetBody() || bodyD->GetType() == b2_dynamicBody || !bodyD->IsEnabled()) {
                    return;
                }
                // Two kinematic colliders find each other twice: the one registered first takes the pair.
                if (KinematicAndEnabled(bodyD) && d->registration_ < c->registration_) {
                    return;
                }
                AddOwnPair(*c, *fc, *d, fd, out);
            });
        }
    }
}

// Adds one fixture pair to the record of its colliders, in the same form as CollectBox2DContacts.
// The filters are applied by hand, since Box2D makes no contact for such a pair.
void PhysicsWorld2D::AddOwnPair(Collider2D& c, b2Fixture& fc, Collider2D& d, b2Fixture& fd,
                                std::map<PairKey, ContactRecord>& out) {
    if (!ShouldCollide(c, d) || JointBlocksCollision(fc.GetBody(), fd.GetBody())) {
        return;
    }
    const b2Shape& shapeC = *fc.GetShape();
    const b2Shape& shapeD = *fd.GetShape();
    const b2Transform& xfC = fc.GetBody()->GetTransform();
    const b2Transform& xfD = fd.GetBody()->GetTransform();
    const bool trigger = c.isTrigger || d.isTrigger;
    b2Manifold manifold;
    bool flipped = false;
    // A trigger needs only a yes or no, while a solid pair needs a manifold for its points and
    // normal.
    if (trigger) {
        if (!b2TestOverlap(&shapeC, 0, &shapeD, 0, xfC, xfD)) {
            return;
        }
    } else {
        manifold = ShapeQuery2D::Collide(shapeC, 0, xfC, shapeD, 0, xfD, flipped);
        if (manifold.pointCount == 0) {
            return;
        }
    }
    const PairKey key = KeyOf(c, d);
    const bool cFirst = c.GetCreationOrder() == key.first;
    Collider2D& first = cFirst ? c : d;
    Collider2D& second = cFirst ? d : c;
    auto [it, added] = out.try_emplace(key);
    ContactRecord& record = it->second;
    if (added) {
        record.a = Ref<Collider2D>(&first);
        record.b = Ref<Collider2D>(&second);
        record.trigger = trigger;
        // The solver does not push kinematic or static bodies, so their present velocities are
        // also the approach velocities.
        record.relativeVelocity = BodyVelocity(second) - BodyVelocity(first);
    }
    if (trigger) {
        return;
    }
    b2WorldManifold world;
    // When flipped is set, D takes the role of the manifold's shape A, so shapes, transforms and
    // radii have to be swapped together.
    const b2Shape& manifoldA = flipped ? shapeD : shapeC;
    const b2Shape& manifoldB = flipped ? shapeC : shapeD;
    world.Initialize(&manifold, flipped ? xfD : xfC, manifoldA.m_radius, flipped ? xfC : xfD, manifoldB.m_radius);
    // The manifold's normal runs from its shape A to B; ours from `second` into `first`.
    const Collider2D& manifoldFirst = flipped ? d : c;
    // If the manifold's A is first, its normal points from first to second and is negated;
    // otherwise it already points into first.
    const b2Vec2 normal = (&manifoldFirst == &first) ? -world.normal : world.normal;
    record.normal = normal;
    for (int i = 0; i < manifold.pointCount; ++i) {
        record.points.push_back(world.points[i]);
        record.separations.push_back(world.separations[i]);
    }
}

// ---- callbacks

void PhysicsWorld2D::Dispatch(std::vector<ContactEvent> events) {
    // Callbacks may lead to Unregister, which dispatches again. Such nested calls only append, and
    // the outer loop delivers their events in order.
    pendingEvents_.insert(pendingEvents_.end(), std::make_move_iterator(events.begin()),
                          std::make_move_iterator(events.end()));
    if (dispatching_) {
        // A callback disabled a collider; its exits follow the current batch.
        return;
    }
    dispatching_ = true;
    // The size is read again on each pass, which is how events added by callbacks get delivered.
    for (size_t i = 0; i < pendingEvents_.size(); ++i) {
        // Moved out: callbacks may add events (and move the list) meanwhile.
        const ContactEvent event = std::move(pendingEvents_[i]);
        Deliver(event);
    }
    pendingEvents_.clear();
    dispatching_ = false;
}

// Tells both sides of a pair, first a and then b, provided both colliders still exist.
void PhysicsWorld2D::Deliver(const ContactEvent& event) {
    Collider2D* a = event.record.a.Get();
    Collider2D* b = event.record.b.Get();
    if (!a || !b) {
        return;
    }
    // Exits skip this lookup, as their pair has usually left contacts_ already.
    if (event.phase != Phase::Exit) {
        const auto live = contacts_.find(KeyOf(*a, *b));
        if (live == contacts_.end()) {
            // Ended by an earlier callback of this batch (collider disabled).
            return;
        }
        // Set before the hooks run, so that a callback which disables one of the colliders makes
        // Unregister report the exit.
        live->second.announced = true;
    }
    DeliverSide(*a, *b, event, true);
    // The first side's callbacks may have destroyed either collider, so both are looked up again.
    a = event.record.a.Get();
    b = event.record.b.Get();
    if (a && b) {
        DeliverSide(*b, *a, event, false);
    }
}

Component::Hook PhysicsWorld2D::HookOf(Phase phase, bool trigger) {
    switch (phase) {
        case Phase::Enter:
            return trigger ? Component::TriggerEnter2DHook : Component::CollisionEnter2DHook;
        case Phase::Stay:
            return trigger ? Component::TriggerStay2DHook : Component::CollisionStay2DHook;
        default:
            return trigger ? Component::TriggerExit2DHook : Component::CollisionExit2DHook;
    }
}

// Delivers one event to one side. Targets are gathered before any hook runs, because a hook may
// add or remove components and so disturb the lists being walked.
void PhysicsWorld2D::DeliverSide(Collider2D& self, Collider2D& other, const ContactEvent& event, bool selfIsA) {
    // Every component of the collider's object, then of its body's object.
    std::vector<Ref<Component>> targets;
    GameObject* own = self.gameObject;
    // An object on its way out hears no more of its contacts; its partners still do.
    if (event.phase == Phase::Exit && (own->IsDestroyPending() || own->IsTearingDown())) {
        return;
    }
    // Components keeping the empty base hook would do nothing with it.
    const Component::Hook hook = HookOf(event.phase, event.record.trigger);
    for (const auto& component : own->Components()) {
        if (component->Overrides(hook)) {
            targets.emplace_back(component.get());
        }
    }
    Rigidbody2D* body = self.attached_ ? self.attached_ : nullptr;
    // The collider may sit on a different object than its body; when both share one object, its
    // components must not be called twice.
    if (body && body->gameObject != own) {
        for (const auto& component : body->gameObject->Components()) {
            if (component->Overrides(hook)) {
                targets.emplace_back(component.get());
            }
        }
    }
    if (targets.empty()) {
        return;
    }

    // Filled in from self's view: collider is the partner and otherCollider is self. Triggers skip
    // this, as their hooks receive only the other collider.
    Collision2D collision;
    if (!event.record.trigger) {
        collision.collider = Ref<Collider2D>(&other);
        collision.otherCollider = Ref<Collider2D>(&self);
        collision.rigidbody = Ref<Rigidbody2D>(other.attached_);
        collision.otherRigidbody = Ref<Rigidbody2D>(self.attached_);
        collision.gameObject = Ref<GameObject>(other.gameObject);
        collision.transform = Ref<Transform>(other.transform);
        // The record is stored from a's view. A velocity of (0, -5) and normal (0, -1) reach a
        // unchanged and reach b as (0, 5) and (0, 1).
        const float sign = selfIsA ? 1.0f : -1.0f;
        const b2Vec2 velocity = sign * event.record.relativeVelocity;
        collision.relativeVelocity = ToVector(velocity);
        for (size_t i = 0; i < event.record.points.size(); ++i) {
            ContactPoint2D point;
            point.point = ToVector(event.record.points[i]);
            point.normal = ToVector(sign * event.record.normal);
            point.separation = event.record.separations[i];
            point.relativeVelocity = collision.relativeVelocity;
            point.collider = collision.collider;
            point.otherCollider = collision.otherCollider;
            point.rigidbody = collision.rigidbody;
            point.otherRigidbody = collision.otherRigidbody;
            collision.contacts.push_back(point);
        }
    }

    const Ref<Collider2D> otherRef(&other);
    for (const Ref<Component>& target : targets) {
        Component* component = target.Get();
        Collider2D* otherNow = otherRef.Get();
        // An earlier hook may have destroyed this component or the other collider.
        if (!component || !otherNow) {
            continue;
        }
        if (event.record.trigger) {
            switch (event.phase) {
                case Phase::Enter:
                    World::RunHook(*component, "OnTriggerEnter2D", [&] { component->OnTriggerEnter2D(*otherNow); });
                    break;
                case Phase::Stay:
                    World::RunHook(*component, "OnTriggerStay2D", [&] { component->OnTriggerStay2D(*otherNow); });
                    break;
                case Phase::Exit:
                    World::RunHook(*component, "OnTriggerExit2D", [&] { component->OnTriggerExit2D(*otherNow); });
                    break;
            }
        } else {
            // Each hook gets its own copy, so one callback's edits do not reach the next.
            Collision2D copy = collision;
            switch (event.phase) {
                case Phase::Enter:
                    World::RunHook(*component, "OnCollisionEnter2D", [&] { component->OnCollisionEnter2D(copy); });
                    break;
                case Phase::Stay:
                    World::RunHook(*component, "OnCollisionStay2D", [&] { component->OnCollisionStay2D(copy); });
                    break;
                case Phase::Exit:
                    World::RunHook(*component, "OnCollisionExit2D", [&] { component->OnCollisionExit2D(copy); });
                    break;
            }
        }
    }
}

// ---- queries

bool PhysicsWorld2D::PassesQuery(const Collider2D& collider, int layerMask) const {
    // The range check comes before the shift, as shifting by a layer outside 0..31 is undefined. A
    // mask of ~4 lets through every valid layer but 2.
    const int layer = collider.gameObject->layer;
    if (layer < 0 || layer > 31 || (static_cast<unsigned>(layerMask) & (1u << layer)) == 0) {
        return false;
    }
    return Physics2D::queriesHitTriggers || !collider.isTrigger;
}

// Serves RaycastAll and those single casts that ClosestHit does not cover. It probes the start
// point, casts the ray, then reduces the hits to one per collider.
std::vector<RaycastHit2D> PhysicsWorld2D::CastRay(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                                  bool closestOnly) {
    SyncTransforms();
    std::vector<RaycastHit2D> hits;
    // An infinite distance is allowed and cut to maxRayLength below; NaN cannot be ordered, so it
    // ends here.
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || std::isnan(distance)) {
        return hits;
    }
    const b2Vec2 p1(origin.x, origin.y);
    b2Vec2 dir(direction.x, direction.y);
    // Normalize returns the former length, and 0 for a vector too short to give a direction.
    const float dirLength = dir.Normalize();
    const float length = std::min(std::max(distance, 0.0f), maxRayLength);

    struct Found {
        Collider2D* collider;
        float fraction;
        b2Vec2 point;
        b2Vec2 normal;
    };
    std::vector<Found> found;
    std::set<const Collider2D*> startInside;

    // Box2D's ray cast misses shapes holding the start point: test it first.
    b2AABB probe;
    probe.lowerBound = p1 - b2Vec2(pointProbe, pointProbe);
    probe.upperBound = p1 + b2Vec2(pointProbe, pointProbe);
    QueryAabb(*world_, probe, [&](b2Fixture& fixture) {
        Collider2D* collider = ColliderOf(&fixture);
        if (!collider || !PassesQuery(*collider, layerMask) || startInside.contains(collider)) {
            return;
        }
        if (ShapeQuery2D::ContainsPoint(*fixture.GetShape(), fixture.GetBody()->GetTransform(), p1)) {
            // Noted even if start hits are switched off, because the cast below has to skip this
            // collider either way.
            startInside.insert(collider);
            if (Physics2D::queriesStartInColliders) {
                found.push_back(Found{collider, 0.0f, p1, -dir});
            }
        }
    });

    // Nothing can be nearer than a hit at distance zero, so a closest search that has one needs no
    // cast.
    if (dirLength > 0.0f && length > 0.0f && !(closestOnly && !found.empty())) {
        class Cast : public b2RayCastCallback {
        public:
            Cast(PhysicsWorld2D& physics, int mask, bool closest, const std::set<const Collider2D*>& skip,
                 std::vector<Found>& out)
                : physics_(physics), mask_(mask), closest_(closest), skip_(skip), out_(out) {}
            float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                float fraction) override {
                Collider2D* collider = ColliderOf(fixture);
                if (!collider || skip_.contains(collider) || !physics_.PassesQuery(*collider, mask_)) {
                    // -1 tells Box2D to pass over this fixture and leave the ray as it is.
                    return -1.0f;
                }
                out_.push_back(Found{collider, fraction, point, normal});
                // Returning the fraction cuts the ray there, so farther hits drop out; 1 keeps the
                // full ray for RaycastAll.
                return closest_ ? fraction : 1.0f;
            }

        private:
            PhysicsWorld2D& physics_;
            int mask_;
            bool closest_;
            const std::set<const Collider2D*>& skip_;
            std::vector<Found>& out_;
        };
        Cast cast(*this, layerMask, closestOnly, startInside, found);
        world_->RayCast(&cast, p1, p1 + length * dir);
    }

    // One hit per collider (its nearest piece), nearest first, then by creation.
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
        if (x.fraction != y.fraction) {
            return x.fraction < y.fraction;
        }
        return x.collider->GetCreationOrder() < y.collider->GetCreationOrder();
    });
    std::set<const Collider2D*> seen;
    for (const Found& f : found) {
        // The list is sorted, so the first entry of a collider is its nearest; later ones are
        // dropped.
        if (!seen.insert(f.collider).second) {
            continue;
        }
        RaycastHit2D hit;
        hit.collider = Ref<Collider2D>(f.collider);
        hit.point = ToVector(f.point);
        hit.normal = ToVector(f.normal);
        hit.fraction = f.fraction;
        // Fractions are parts of the clipped length: 0.25 of 10 units is a distance of 2.5.
        hit.distance = f.fraction * length;
        hits.push_back(hit);
        if (closestOnly) {
            break;
        }
    }
    return hits;
}

RaycastHit2D PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    // ClosestHit reports a collider that holds the start point, so it serves only when that
    // setting is on. Without a direction or a length there is only the start point to probe, which
    // CastRay does.
    if (Physics2D::queriesStartInColliders && std::isfinite(origin.x) && std::isfinite(origin.y) &&
        !std::isnan(distance)) {
        b2Vec2 dir(direction.x, direction.y);
        const float dirLength = dir.Normalize();
        const float length = std::min(std::max(distance, 0.0f), maxRayLength);
        if (dirLength > 0.0f && length > 0.0f) {
            // ClosestHit does not sync by itself, unlike CastRay.
            SyncTransforms();
            return ClosestHit(b2Vec2(origin.x, origin.y), dir, length, layerMask);
        }
    }
    auto hits = CastRay(origin, direction, distance, layerMask, true);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

// The nearest hit in one walk of the broad phase: the same answer as CastRay's
// start-point probe and closest cast, which would walk the tree twice. A
// collider holding the start point wins at distance zero (the first created
// among several); otherwise the nearest hit (the first created on a tie), with
// the ray clipped as each hit is found. As with Box2D's own cast, a hit at
// fraction zero ends the search for hits (only start points are still looked for).
RaycastHit2D PhysicsWorld2D::ClosestHit(b2Vec2 p1, b2Vec2 dir, float length, int layerMask) {
    const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
    // Keeps the walk going over the boxes around the start point, and no further.
    constexpr float startOnly = std::numeric_limits<float>::min();
    // The broad phase calls RayCastCallback for each box the ray meets and clips the ray to the
    // returned fraction. Zero would end the walk, so startOnly, the smallest normal positive
    // float, leaves next to nothing of the ray without stopping it.
    struct Walk {
        PhysicsWorld2D& physics;
        const b2BroadPhase& broadPhase;
        int mask;
        b2Vec2 p1;
        Collider2D* inside = nullptr;
        Collider2D* nearest = nullptr;
        bool hitsDone = false;
        float fraction = 0.0f;
        b2Vec2 point{0.0f, 0.0f};
        b2Vec2 normal{0.0f, 0.0f};

        float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
            const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
            b2Fixture* fixture = proxy->fixture;
            Collider2D* collider = ColliderOf(fixture);
            if (!collider || !physics.PassesQuery(*collider, mask)) {
                // Returning the present limit means this fixture does not shorten the ray.
                return input.maxFraction;
            }
            if (ShapeQuery2D::ContainsPoint(*fixture->GetShape(), fixture->GetBody()->GetTransform(), p1)) {
                // Several colliders can hold the start point; the walk goes on to find the first
                // created.
                if (!inside || collider->GetCreationOrder() < inside->GetCreationOrder()) {
                    inside = collider;
                }
                return startOnly;
            }
            if (inside || hitsDone) {
                return startOnly;
            }
            b2RayCastOutput output;
            if (!fixture->RayCast(&output, input, proxy->childIndex)) {
                return input.maxFraction;
            }
            const float f = output.fraction;
            if (!nearest || f < fraction ||
                (f == fraction && collider->GetCreationOrder() < nearest->GetCreationOrder())) {
                nearest = collider;
                fraction = f;
                // The fraction refers to the whole ray from p1 to p2, not to the part left after
                // clipping.
                point = (1.0f - f) * input.p1 + f * input.p2;
                normal = output.normal;
            }
            if (f == 0.0f) {
                // Returning f here would return zero and stop the walk before all boxes at the
                // start point were seen.
                hitsDone = true;
                return startOnly;
            }
            return f;
        }
    };
    Walk walk{*this, broadPhase, layerMask, p1};
    b2RayCastInput input;
    input.p1 = p1;
    input.p2 = p1 + length * dir;
    input.maxFraction = 1.0f;
    broadPhase.RayCast(&walk, input);

    RaycastHit2D hit;
    // A start hit outranks the nearest one and leaves fraction and distance at the defaults of
    // RaycastHit2D.
    if (walk.inside) {
        hit.collider = Ref<Collider2D>(walk.inside);
        hit.point = ToVector(p1);
        hit.normal = ToVector(-dir);
    } else if (walk.nearest) {
        hit.collider = Ref<Collider2D>(walk.nearest);
        hit.point = ToVector(walk.point);
        hit.normal = ToVector(walk.normal);
        hit.fraction = walk.fraction;
        hit.distance = walk.fraction * length;
    }
    return hit;
}

std::vector<RaycastHit2D> PhysicsWorld2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return CastRay(origin, direction, distance, layerMask, false);
}

namespace {

// Gathers each matching collider once, in creation order. The broad phase reports fixtures as its
// tree happens to be laid out, so the result is sorted at the end.
template <class Test>
std::vector<Collider2D*> CollectOverlaps(b2World& world, const b2AABB& box, Test test,
                                         const std::function<bool(const Collider2D&)>& passes) {
    std::vector<Collider2D*> result;
    std::set<const Collider2D*> seen;
    QueryAabb(world, box, [&](b2Fixture& fixture) {
        Collider2D* collider = ColliderOf(&fixture);
        if (!collider || seen.contains(collider) || !passes(*collider)) {
            return;
        }
        if (test(fixture)) {
            // Marked only after a successful test, so a collider missed by one fixture can still
            // match with another.
            seen.insert(collider);
            result.push_back(collider);
        }
    });
    std::sort(result.begin(), result.end(),
              [](const Collider2D* x, const Collider2D* y) { return x->GetCreationOrder() < y->GetCreationOrder(); });
    return result;
}

} // namespace

std::vector<Collider2D*> PhysicsWorld2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    SyncTransforms();
    // A radius of zero is accepted; negative or non-finite input finds nothing.
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(radius) || radius < 0.0f) {
        return {};
    }
    b2CircleShape circle;
    // The centre is already in world space, hence the identity transform.
    circle.m_p = b2Vec2(point.x, point.y);
    circle.m_radius = radius;
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    circle.ComputeAABB(&box, identity, 0);
    return CollectOverlaps(
        *world_, box,
        [&](b2Fixture& fixture) {
            return ShapeQuery2D::Overlap(circle, 0, identity, *fixture.GetShape(), 0,
                                         fixture.GetBody()->GetTransform());
        },
        [&](const Collider2D& c) { return PassesQuery(c, layerMask); });
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask) {
    SyncTransforms();
    // A negative size counts the same as a positive one: (-2, 4) gives half extents 1 and 2.
    const float hx = std::fabs(size.x) * 0.5f;
    const float hy = std::fabs(size.y) * 0.5f;
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(hx) || !std::isfinite(hy)) {
        return {};
    }
    // A side thinner than two slops is too flat for a Box2D polygon, so the box is reduced to its
    // centre point.
    if (hx < b2_linearSlop || hy < b2_linearSlop) {
        return OverlapPointAll(point, layerMask);
    }
    b2PolygonShape polygon;
    polygon.SetAsBox(hx, hy);
    // Box2D takes radians: 90 degrees becomes about 1.571.
    const b2Transform xf(b2Vec2(point.x, point.y), b2Rot(angle * 3.14159265358979f / 180.0f));
    b2AABB box;
    polygon.ComputeAABB(&box, xf, 0);
    return CollectOverlaps(
        *world_, box,
        [&](b2Fixture& fixture) {
            return ShapeQuery2D::Overlap(polygon, 0, xf, *fixture.GetShape(), 0, fixture.GetBody()->GetTransform());
        },
        [&](const Collider2D& c) { return PassesQuery(c, layerMask); });
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(Vector2 point, int layerMask) {
    SyncTransforms();
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        return {};
    }
    const b2Vec2 p(point.x, point.y);
    b2AABB box;
    box.lowerBound = p - b2Vec2(pointProbe, pointProbe);
    box.upperBound = p + b2Vec2(pointProbe, pointProbe);
    return CollectOverlaps(
        *world_, box,
        [&](b2Fixture& fixture) {
            return ShapeQuery2D::ContainsPoint(*fixture.GetShape(), fixture.GetBody()->GetTransform(), p);
        },
        [&](const Collider2D& c) { return PassesQuery(c, layerMask); });
}

} // namespace engine
