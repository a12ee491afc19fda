#pragma once
// The 3D colliders of one World and their trigger contacts, checked once per
// fixed step after the 2D physics. Pairs with at least one trigger report
// enter, stay and exit to every component of both objects.

#include <map>
#include <utility>
#include <vector>

#include "engine/IWorldSystem.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector3.hpp"
#include "engine/physics3d/RaycastHit.hpp"

namespace engine {

class Collider;
class World;

class PhysicsWorld3D : public IWorldSystem {
public:
    static constexpr int SystemOrder = -190;

    PhysicsWorld3D() = default;
    ~PhysicsWorld3D() override;

    static PhysicsWorld3D& For(World& world);
    static PhysicsWorld3D* Current();

    void FixedStep(float fixedDeltaTime) override;

    void Register(Collider& collider);
    void Unregister(Collider& collider, bool reportExits);

    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       int layerMask, bool closestOnly);
    std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask);

private:
    using PairKey = std::pair<long long, long long>;
    enum class Phase { Enter, Stay, Exit };
    struct Pair {
        Ref<Collider> a; // created first
        Ref<Collider> b;
        // Its enter was delivered, so ending it owes an exit.
        bool announced = false;
    };
    struct Event {
        Phase phase;
        Pair pair;
    };

    static PairKey KeyOf(const Collider& a, const Collider& b);
    bool PassesQuery(const Collider& collider, int layerMask) const;
    void Dispatch(std::vector<Event> events);
    void DeliverSide(Collider& self, Collider& other, Phase phase);

    std::vector<Collider*> colliders_;
    std::map<PairKey, Pair> touching_;
    std::vector<Event> pending_;
    bool dispatching_ = false;
};

} // namespace engine
