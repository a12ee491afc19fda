#pragma once
// Static face of the current world's 3D queries: ray casts, all hits along a
// ray and sphere overlaps over box and sphere colliders.

#include <vector>

#include "engine/Mathf.hpp"
#include "engine/Vector3.hpp"
#include "engine/physics2d/LayerCollisionMatrix.hpp"
#include "engine/physics3d/RaycastHit.hpp"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;

    static inline bool queriesHitTriggers = true;

    static void ResetSettings();

    // Nearest hit within maxDistance; `hit` is left untouched when there is none.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers);
    // Every collider the ray crosses, nearest first (ties by creation order).
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers);
    // In creation order.
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius,
                                                int layerMask = AllLayers);

    // Which layers' 3D triggers meet.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static LayerCollisionMatrix& LayerMatrix();
};

} // namespace engine
