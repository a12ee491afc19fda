/*
 * Forwards static calls to the physics of the current world, so game code needs no world pointer.
 * Without a current world, queries return empty results and commands that need one do nothing. The
 * layer matrix lives here rather than in a world, so one table serves them all; after an edit made
 * through the layer methods, the current world is asked to filter its contacts again.
 */
#include "engine/physics2d/Physics2D.hpp"

#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/PhysicsWorld2D.hpp"

namespace engine {

namespace {

LayerCollisionMatrix layerMatrix;

// An empty list gives T{}, which is a null pointer for the collider lists used here.
template <class T>
T FirstOf(const std::vector<T>& all) {
    return all.empty() ? T{} : all.front();
}

// Box2D keeps its earlier filter decision for an existing contact until it is told to ask again.
void RefilterCurrent() {
    if (PhysicsWorld2D* physics = PhysicsWorld2D::Current()) {
        physics->RefilterAll();
    }
}

} // namespace

// Gravity and the iteration counts are read by each physics step, so only the layer matrix needs a
// refresh here.
void Physics2D::ResetSettings() {
    gravity = Vector2(0.0f, -9.81f);
    queriesHitTriggers = true;
    queriesStartInColliders = true;
    velocityIterations = 8;
    positionIterations = 3;
    layerMatrix.Reset();
    RefilterCurrent();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    PhysicsWorld2D* physics = PhysicsWorld2D::Current();
    return physics ? physics->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    PhysicsWorld2D* physics = PhysicsWorld2D::Current();
    return physics ? physics->RaycastAll(origin, direction, distance, layerMask) : std::vector<RaycastHit2D>{};
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask) {
    const Vector2 delta = end - start;
    // From (0, 0) to (3, 4) this casts 5 units. With start equal to end the direction is zero, and
    // only colliders holding the start point can be hit.
    return Raycast(start, delta, delta.Magnitude(), layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    return FirstOf(OverlapCircleAll(point, radius, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    PhysicsWorld2D* physics = PhysicsWorld2D::Current();
    return physics ? physics->OverlapCircleAll(point, radius, layerMask) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) {
    return FirstOf(OverlapBoxAll(point, size, angle, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask) {
    PhysicsWorld2D* physics = PhysicsWorld2D::Current();
    return physics ? physics->OverlapBoxAll(point, size, angle, layerMask) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    return FirstOf(OverlapPointAll(point, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    PhysicsWorld2D* physics = PhysicsWorld2D::Current();
    return physics ? physics->OverlapPointAll(point, layerMask) : std::vector<Collider2D*>{};
}

Vector2 Physics2D::ClosestPoint(Vector2 position, const Collider2D& collider) {
    return collider.ClosestPoint(position);
}

ColliderDistance2D Physics2D::Distance(const Collider2D& a, const Collider2D& b) {
    return a.Distance(b);
}

bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) {
    return a.IsTouching(b);
}

void Physics2D::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    if (PhysicsWorld2D* physics = PhysicsWorld2D::Current()) {
        physics->IgnoreCollision(a, b, ignore);
    }
}

bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) {
    PhysicsWorld2D* physics = PhysicsWorld2D::Current();
    return physics && physics->GetIgnoreCollision(a, b);
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    layerMatrix.IgnoreLayerCollision(layer1, layer2, ignore);
    RefilterCurrent();
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return layerMatrix.GetIgnoreLayerCollision(layer1, layer2);
}

int Physics2D::GetLayerCollisionMask(int layer) {
    // The bits are kept, so a layer that collides with all 32 reads as -1, the same as AllLayers.
    return static_cast<int>(layerMatrix.GetLayerCollisionMask(layer));
}

void Physics2D::SetLayerCollisionMask(int layer, int layerMask) {
    layerMatrix.SetLayerCollisionMask(layer, static_cast<std::uint32_t>(layerMask));
    RefilterCurrent();
}

// Edits made through this reference do not call RefilterCurrent, unlike the setters above.
LayerCollisionMatrix& Physics2D::LayerMatrix() {
    return layerMatrix;
}

void Physics2D::SyncTransforms() {
    if (PhysicsWorld2D* physics = PhysicsWorld2D::Current()) {
        physics->SyncTransforms();
    }
}

} // namespace engine
