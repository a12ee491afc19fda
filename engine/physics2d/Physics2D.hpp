#pragma once
// Static face of the current world's 2D physics: settings, queries, the layer
// collision matrix of all 32 layers and per-pair ignores. Queries first bring
// the simulation up to date with transforms moved by game code.

#include <vector>

#include "engine/Mathf.hpp"
#include "engine/Vector2.hpp"
#include "engine/physics2d/ColliderDistance2D.hpp"
#include "engine/physics2d/LayerCollisionMatrix.hpp"
#include "engine/physics2d/RaycastHit2D.hpp"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;

    // World units per second squared.
    static inline Vector2 gravity{0.0f, -9.81f};
    static inline bool queriesHitTriggers = true;
    // A ray starting inside a collider hits it at distance 0.
    static inline bool queriesStartInColliders = true;
    static inline int velocityIterations = 8;
    static inline int positionIterations = 3;

    // Back to the defaults above, every layer colliding with every layer.
    static void ResetSettings();

    // Nearest hit; false when nothing on the mask lies within `distance`.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                int layerMask = DefaultRaycastLayers);
    // One hit per collider, nearest first (ties by creation order).
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                                int layerMask = DefaultRaycastLayers);
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = DefaultRaycastLayers);

    // Overlaps: one collider each, in creation order; the single forms give the first.
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    // `angle` in degrees.
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);

    static Vector2 ClosestPoint(Vector2 position, const Collider2D& collider);
    static ColliderDistance2D Distance(const Collider2D& a, const Collider2D& b);
    static bool IsTouching(const Collider2D& a, const Collider2D& b);

    static void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static int GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, int layerMask);
    static LayerCollisionMatrix& LayerMatrix();

    static void SyncTransforms();
};

} // namespace engine
