/*
 * Tracks the enabled 3D colliders of a world, answers ray and sphere queries over them and turns
 * overlaps into trigger events. Each fixed step builds a new map of touching pairs, compares it
 * with the last one and queues enter, stay and exit events. Dispatch delivers them one at a time,
 * while callbacks may disable or destroy colliders; weakly resolved references and the touching
 * map decide whether an event still applies.
 */
#include "engine/physics3d/PhysicsWorld3D.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/physics3d/Collider.hpp"
#include "engine/physics3d/Physics.hpp"

namespace engine {

PhysicsWorld3D::~PhysicsWorld3D() {
    for (Collider* collider : colliders_) {
        // Colliders may outlive this system; clearing the back-pointer keeps their destructors
        // from calling into it.
        collider->physics_ = nullptr;
    }
}

PhysicsWorld3D& PhysicsWorld3D::For(World& world) {
    return world.GetOrAddSystem<PhysicsWorld3D>(SystemOrder);
}

PhysicsWorld3D* PhysicsWorld3D::Current() {
    World* world = World::Current();
    return world ? &For(*world) : nullptr;
}

PhysicsWorld3D::PairKey PhysicsWorld3D::KeyOf(const Collider& a, const Collider& b) {
    const long long x = a.GetCreationOrder();
    const long long y = b.GetCreationOrder();
    // The smaller creation number goes first, so (7, 3) and (3, 7) name the same pair.
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

void PhysicsWorld3D::Register(Collider& collider) {
    if (collider.physics_ == this) {
        return;
    }
    collider.physics_ = this;
    colliders_.push_back(&collider);
}

void PhysicsWorld3D::Unregister(Collider& collider, bool reportExits) {
    if (collider.physics_ != this) {
        return;
    }
    // The collider leaves the list and the touching map before any exit is dispatched, so
    // callbacks already see it as gone.
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
    collider.physics_ = nullptr;
    std::vector<Event> exits;
    const long long id = collider.GetCreationOrder();
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (it->first.first == id || it->first.second == id) {
            // An exit is owed only if the enter was delivered. A pair removed while its enter is
            // still queued vanishes silently.
            if (reportExits && it->second.announced) {
                exits.push_back(Event{Phase::Exit, it->second});
            }
            it = touching_.erase(it);
        } else {
            ++it;
        }
    }
    if (!exits.empty()) {
        Dispatch(std::move(exits));
    }
}

void PhysicsWorld3D::FixedStep(float fixedDeltaTime) {
    (void)fixedDeltaTime;
    struct Placed {
        Collider* collider;
        Bounds bounds;
    };
    std::vector<Placed> placed;
    placed.reserve(colliders_.size());
    for (Collider* collider : colliders_) {
        // Bounds are taken once per collider, because the pair loop below reads them many times.
        placed.push_back(Placed{collider, collider->GetBounds()});
    }
    std::map<PairKey, Pair> now;
    for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t j = i + 1; j < placed.size(); ++j) {
            Collider& a = *placed[i].collider;
            Collider& b = *placed[j].collider;
            // Two solid colliders produce no events, so at least one of the pair must be a
            // trigger.
            if (!a.isTrigger && !b.isTrigger) {
                continue;
            }
            if (!Physics::LayerMatrix().LayersCollide(a.gameObject->layer, b.gameObject->layer)) {
                continue;
            }
            // The cheap box test on world bounds comes first; the exact shape test runs only for
            // pairs that pass it.
            if (!placed[i].bounds.Intersects(placed[j].bounds) || !a.Overlaps(b)) {
                continue;
            }
            const bool aFirst = a.GetCreationOrder() < b.GetCreationOrder();
            now.emplace(KeyOf(a, b), Pair{Ref<Collider>(aFirst ? &a : &b), Ref<Collider>(aFirst ? &b : &a)});
        }
    }
    std::vector<Event> events;
    auto previous = touching_.begin();
    auto current = now.begin();
    // Both maps are sorted by key, so one joint walk finds every difference. With (1,2) and (1,3)
    // before and (1,3) and (2,4) now, it yields exit for (1,2), stay for (1,3) and enter for
    // (2,4).
    while (previous != touching_.end() || current != now.end()) {
        if (current == now.end() || (previous != touching_.end() && previous->first < current->first)) {
            events.push_back(Event{Phase::Exit, previous->second});
            ++previous;
        } else if (previous == touching_.end() || current->first < previous->first) {
            events.push_back(Event{Phase::Enter, current->second});
            ++current;
        } else {
            // The pair in the new map starts out unannounced; without carrying the flag over,
            // disabling a collider before its stay is delivered would lose the exit.
            current->second.announced = true;
            events.push_back(Event{Phase::Stay, current->second});
            ++previous;
            ++current;
        }
    }
    // Must precede Dispatch, which looks pairs up in touching_ to tell whether they still hold.
    touching_ = std::move(now);
    Dispatch(std::move(events));
}

void PhysicsWorld3D::Dispatch(std::vector<Event> events) {
    // Events always join the shared queue. A nested call from a callback stops after this, and the
    // outer loop reaches its events in order.
    pending_.insert(pending_.end(), events.begin(), events.end());
    if (dispatching_) {
        // A callback disabled a collider: its exits follow the current batch.
        return;
    }
    dispatching_ = true;
    // Indexed with the size read anew each round, because callbacks can append to the queue;
    // iterators would not survive its growth.
    for (size_t i = 0; i < pending_.size(); ++i) {
        // A copy, since a callback that grows pending_ may move its elements.
        const Event event = pending_[i];
        Collider* a = event.pair.a.Get();
        Collider* b = event.pair.b.Get();
        if (!a || !b) {
            continue;
        }
        if (event.phase != Phase::Exit) {
            // An earlier callback may have unregistered one of the two, which removes the pair;
            // its enter or stay is then stale. Exits skip this test because their pair has already
            // left the map.
            const auto live = touching_.find(KeyOf(*a, *b));
            if (live == touching_.end()) {
                continue;
            }
            // Set before delivery, so a callback that disables the collider during its own enter
            // still causes an exit.
            live->second.announced = true;
        }
        DeliverSide(*a, *b, event.phase);
        // The first side's callbacks may have destroyed either collider, so both references are
        // resolved again.
        a = event.pair.a.Get();
        b = event.pair.b.Get();
        if (a && b) {
            DeliverSide(*b, *a, event.phase);
        }
    }
    pending_.clear();
    dispatching_ = false;
}

void PhysicsWorld3D::DeliverSide(Collider& self, Collider& other, Phase phase) {
    GameObject* own = self.gameObject;
    // An object on its way out gets no exit callbacks, though the other side can still receive its
    // own.
    if (phase == Phase::Exit && (own->IsDestroyPending() || own->IsTearingDown())) {
        return;
    }
    // A list of references instead of the live components, because hooks may add or remove
    // components while it is walked.
    std::vector<Ref<Component>> targets;
    for (const auto& component : own->Components()) {
        targets.emplace_back(component.get());
    }
    const Ref<Collider> otherRef(&other);
    for (const Ref<Component>& target : targets) {
        Component* component = target.Get();
        Collider* otherNow = otherRef.Get();
        // Checked for each target: an earlier hook may have destroyed this component or the other
        // collider.
        if (!component || !otherNow) {
            continue;
        }
        switch (phase) {
        case Phase::Enter:
            World::RunHook(*component, "OnTriggerEnter", [&] { component->OnTriggerEnter(*otherNow); });
            break;
        case Phase::Stay:
            World::RunHook(*component, "OnTriggerStay", [&] { component->OnTriggerStay(*otherNow); });
            break;
        case Phase::Exit:
            World::RunHook(*component, "OnTriggerExit", [&] { component->OnTriggerExit(*otherNow); });
            break;
        }
    }
}

bool PhysicsWorld3D::PassesQuery(const Collider& collider, int layerMask) const {
    const int layer = collider.gameObject->layer;
    // The range check comes first because shifting by a negative amount or by 32 and more is
    // undefined. Layers outside 0 to 31 match no mask.
    if (layer < 0 || layer > 31 || (static_cast<unsigned>(layerMask) & (1u << layer)) == 0) {
        return false;
    }
    return Physics::queriesHitTriggers || !collider.isTrigger;
}

std::vector<RaycastHit> PhysicsWorld3D::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                   int layerMask, bool closestOnly) {
    std::vector<std::pair<RaycastHit, long long>> found;
    // Unit length makes the reported distances world units and is what the sphere ray cast relies
    // on.
    const Vector3 dir = direction.Normalized();
    // A zero direction, a NaN or negative range, or an origin with a NaN or infinite coordinate
    // gives no hits. An infinite range is allowed.
    if (dir.SqrMagnitude() == 0.0f || std::isnan(maxDistance) || maxDistance < 0.0f ||
        !std::isfinite(origin.x + origin.y + origin.z)) {
        return {};
    }
    for (Collider* collider : colliders_) {
        if (!PassesQuery(*collider, layerMask)) {
            continue;
        }
        if (auto shapeHit = collider->CastRay(origin, dir, maxDistance)) {
            RaycastHit hit;
            hit.collider = Ref<Collider>(collider);
            hit.point = shapeHit->point;
            hit.normal = shapeHit->normal;
            hit.distance = shapeHit->distance;
            hit.textureCoord = shapeHit->textureCoord;
            found.emplace_back(hit, collider->GetCreationOrder());
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) {
        // Equal distances fall back to creation order, so the result does not depend on the order
        // in which colliders were enabled.
        if (x.first.distance != y.first.distance) {
            return x.first.distance < y.first.distance;
        }
        return x.second < y.second;
    });
    std::vector<RaycastHit> hits;
    for (auto& [hit, order] : found) {
        hits.push_back(hit);
        if (closestOnly) {
            break;
        }
    }
    return hits;
}

std::vector<Collider*> PhysicsWorld3D::OverlapSphere(const Vector3& position, float radius, int layerMask) {
    std::vector<Collider*> result;
    // Written as a negation so that a NaN radius is refused along with negative ones. A radius of
    // zero works as a point test.
    if (!(radius >= 0.0f) || !std::isfinite(position.x + position.y + position.z)) {
        return result;
    }
    const Sphere3D sphere{position, radius};
    for (Collider* collider : colliders_) {
        if (PassesQuery(*collider, layerMask) && collider->OverlapsSphere(sphere)) {
            result.push_back(collider);
        }
    }
    // Registration order changes when colliders are disabled and enabled again; sorting gives
    // callers a stable order.
    std::sort(result.begin(), result.end(),
              [](const Collider* x, const Collider* y) { return x->GetCreationOrder() < y->GetCreationOrder(); });
    return result;
}

} // namespace engine
