/*
 * Forwards static queries to the physics of the current world and holds the settings that its
 * queries and trigger checks read. Without a current world, queries report nothing instead of
 * failing.
 */
#include "engine/physics3d/Physics.hpp"

#include "engine/physics3d/PhysicsWorld3D.hpp"

namespace engine {

namespace {

// One matrix for the whole process: it is not tied to a world, so its settings outlast a change of
// world until ResetSettings runs.
LayerCollisionMatrix layerMatrix;

} // namespace

void Physics::ResetSettings() {
    queriesHitTriggers = true;
    layerMatrix.Reset();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    PhysicsWorld3D* physics = PhysicsWorld3D::Current();
    if (!physics) {
        return false;
    }
    // The last argument asks for the closest hit alone. The world still tests every collider that
    // passes the filter and sorts the hits, so the front element is the nearest.
    auto hits = physics->RaycastAll(origin, direction, maxDistance, layerMask, true);
    if (hits.empty()) {
        return false;
    }
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    // The overload above needs somewhere to write; this caller only wants the yes or no.
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask) {
    PhysicsWorld3D* physics = PhysicsWorld3D::Current();
    return physics ? physics->RaycastAll(origin, direction, maxDistance, layerMask, false) : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask) {
    PhysicsWorld3D* physics = PhysicsWorld3D::Current();
    return physics ? physics->OverlapSphere(position, radius, layerMask) : std::vector<Collider*>{};
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    layerMatrix.IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return layerMatrix.GetIgnoreLayerCollision(layer1, layer2);
}

// Hands out the live matrix, so changes made through the reference take effect at the next trigger
// check.
LayerCollisionMatrix& Physics::LayerMatrix() {
    return layerMatrix;
}

} // namespace engine
