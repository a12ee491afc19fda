#pragma once
// Splits an authored outline (convex or not, either winding) into pieces that
// Box2D can hold: convex polygons of at most b2_maxPolygonVertices corners.

#include <box2d/box2d.h>

#include <vector>

namespace engine {

class PolygonTriangulator2D {
public:
    // Convex outlines that fit come back whole; others as triangles by ear clipping.
    // Degenerate pieces (too small for Box2D) are dropped.
    static std::vector<std::vector<b2Vec2>> Split(const std::vector<b2Vec2>& outline);

    // Whether Box2D accepts the points as one polygon without welding or collapsing them.
    static bool IsUsablePiece(const std::vector<b2Vec2>& piece);

private:
    static float SignedArea(const std::vector<b2Vec2>& outline);
    static bool IsConvex(const std::vector<b2Vec2>& outline);
};

} // namespace engine
