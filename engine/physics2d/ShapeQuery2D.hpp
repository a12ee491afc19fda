#pragma once
// Exact geometry on Box2D shapes for our queries. Box2D pads polygons and
// edges with a skin (b2_polygonRadius) that the solver needs; queries measure
// the shapes as authored, so the skin is left out here and only circle radii count.

#include <box2d/box2d.h>

#include <optional>

namespace engine {

struct ShapeRayHit2D {
    b2Vec2 point;
    b2Vec2 normal;
    float fraction = 0.0f; // along p1 -> p2
};

struct ShapeDistance2D {
    b2Vec2 pointA; // on shape A
    b2Vec2 pointB; // on shape B
    float distance = 0.0f; // 0 when the shapes overlap
};

class ShapeQuery2D {
public:
    // Radius the shape really has: a circle's radius, zero for polygons and edges.
    static float AuthoredRadius(const b2Shape& shape);

    // Ray from p1 to p2. A ray starting inside a solid shape hits at fraction 0
    // with the normal facing back along the ray.
    static std::optional<ShapeRayHit2D> RayCast(const b2Shape& shape, int child, const b2Transform& xf,
                                                const b2Vec2& p1, const b2Vec2& p2);

    // Point inside (or on) a solid shape; edges contain nothing.
    static bool ContainsPoint(const b2Shape& shape, const b2Transform& xf, const b2Vec2& p);

    // Closest points between two shapes without the solver skin.
    static ShapeDistance2D Distance(const b2Shape& a, int childA, const b2Transform& xfA,
                                    const b2Shape& b, int childB, const b2Transform& xfB);

    // Closest point of the shape to p; p itself when p lies inside.
    static b2Vec2 ClosestPoint(const b2Shape& shape, int child, const b2Transform& xf, const b2Vec2& p);

    // Exact overlap (touching counts).
    static bool Overlap(const b2Shape& a, int childA, const b2Transform& xfA,
                        const b2Shape& b, int childB, const b2Transform& xfB);

    // Contact manifold as the solver sees it (skin included); pointCount 0 when apart.
    static b2Manifold Collide(const b2Shape& a, int childA, const b2Transform& xfA,
                              const b2Shape& b, int childB, const b2Transform& xfB, bool& flipped);
};

} // namespace engine
