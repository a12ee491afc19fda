/*
 * Answers ray, containment, distance and overlap queries on single Box2D shapes placed by a
 * transform. The distance queries measure between bare cores, a circle's core being its centre,
 * and then add back only the radius from AuthoredRadius. Collide is the exception: it calls
 * Box2D's own manifold functions, skin included, and reports through flipped which shape the
 * manifold treats as its first. Nothing is stored between calls.
 */
#include "engine/physics2d/ShapeQuery2D.hpp"

#include <box2d/b2_distance.h>

#include <cmath>

namespace engine {

namespace {

// Slack for float rounding, so shapes or points that just touch still count.
constexpr float touchTolerance = 1e-5f;

// Distance between the shapes' cores, leaving every radius out.
b2DistanceOutput CoreDistance(const b2DistanceProxy& a, const b2Transform& xfA,
                              const b2DistanceProxy& b, const b2Transform& xfB) {
    b2DistanceInput input;
    input.proxyA = a;
    input.proxyB = b;
    input.transformA = xfA;
    input.transformB = xfB;
    input.useRadii = false;
    b2SimplexCache cache;
    // A zero count makes b2Distance start afresh; the cache would otherwise be read uninitialized.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output;
}

b2DistanceOutput CoreDistance(const b2Shape& a, int childA, const b2Transform& xfA,
                              const b2Shape& b, int childB, const b2Transform& xfB) {
    b2DistanceProxy proxyA;
    proxyA.Set(&a, childA);
    b2DistanceProxy proxyB;
    proxyB.Set(&b, childB);
    return CoreDistance(proxyA, xfA, proxyB, xfB);
}

} // namespace

float ShapeQuery2D::AuthoredRadius(const b2Shape& shape) {
    return shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0.0f;
}

std::optional<ShapeRayHit2D> ShapeQuery2D::RayCast(const b2Shape& shape, int child, const b2Transform& xf,
                                                   const b2Vec2& p1, const b2Vec2& p2) {
    // Tested first because Box2D's own ray casts report no hit for a ray starting inside a circle
    // or polygon. If p1 equals p2, the normal stays zero.
    if (ContainsPoint(shape, xf, p1)) {
        b2Vec2 back = p1 - p2;
        back.Normalize();
        return ShapeRayHit2D{p1, back, 0.0f};
    }
    if ((p2 - p1).LengthSquared() <= 0.0f) {
        return std::nullopt;
    }
    b2RayCastInput input;
    input.p1 = p1;
    input.p2 = p2;
    input.maxFraction = 1.0f;
    b2RayCastOutput output;
    if (!shape.RayCast(&output, input, xf, child)) {
        return std::nullopt;
    }
    // From (0,0) to (10,0), a fraction of 0.25 puts the hit at (2.5,0).
    return ShapeRayHit2D{p1 + output.fraction * (p2 - p1), output.normal, output.fraction};
}

bool ShapeQuery2D::ContainsPoint(const b2Shape& shape, const b2Transform& xf, const b2Vec2& p) {
    switch (shape.GetType()) {
    case b2Shape::e_circle: {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        const b2Vec2 center = b2Mul(xf, circle.m_p);
        return (p - center).LengthSquared() <= circle.m_radius * circle.m_radius;
    }
    case b2Shape::e_polygon: {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        // Moving the point into the shape's frame once spares transforming each corner and normal.
        const b2Vec2 local = b2MulT(xf, p);
        for (int i = 0; i < polygon.m_count; ++i) {
            // Normals point outward, so a positive value means outside that side: for a square of
            // half width 0.5, the point (0.7,0) gives 0.2 on the right side and fails.
            if (b2Dot(polygon.m_normals[i], local - polygon.m_vertices[i]) > touchTolerance) {
                return false;
            }
        }
        return true;
    }
    default:
        return false;
    }
}

ShapeDistance2D ShapeQuery2D::Distance(const b2Shape& a, int childA, const b2Transform& xfA,
                                       const b2Shape& b, int childB, const b2Transform& xfB) {
    const b2DistanceOutput output = CoreDistance(a, childA, xfA, b, childB, xfB);
    const float radiusA = AuthoredRadius(a);
    const float radiusB = AuthoredRadius(b);
    // Circles of radius 1 and 2 with centres 5 apart are 5 - 1 - 2 = 2 apart; with centres 2 apart
    // the result is -1, raised to 0 below.
    ShapeDistance2D result{output.pointA, output.pointB, output.distance - radiusA - radiusB};
    // Coinciding cores give no direction to shift along, and dividing by their distance would
    // fail; both points then stay on the cores.
    if (output.distance > b2_epsilon) {
        const b2Vec2 normal = (1.0f / output.distance) * (output.pointB - output.pointA);
        result.pointA += radiusA * normal;
        result.pointB -= radiusB * normal;
    }
    if (result.distance < 0.0f) {
        result.distance = 0.0f;
    }
    return result;
}

b2Vec2 ShapeQuery2D::ClosestPoint(const b2Shape& shape, int child, const b2Transform& xf, const b2Vec2& p) {
    if (ContainsPoint(shape, xf, p)) {
        return p;
    }
    b2DistanceProxy shapeProxy;
    shapeProxy.Set(&shape, child);
    b2DistanceProxy pointProxy;
    // The proxy keeps a pointer to p instead of a copy, which is fine as it does not outlive this
    // call. The point is already in world space, hence the identity transform.
    pointProxy.Set(&p, 1, 0.0f);
    b2Transform identity;
    identity.SetIdentity();
    const b2DistanceOutput output = CoreDistance(shapeProxy, xf, pointProxy, identity);
    const float radius = AuthoredRadius(shape);
    if (radius > 0.0f && output.distance > b2_epsilon) {
        // Steps from the centre toward p by the radius: centre (0,0), radius 2 and p (5,0) scale
        // by 0.4 and give (2,0).
        return output.pointA + (radius / output.distance) * (p - output.pointA);
    }
    return output.pointA;
}

bool ShapeQuery2D::Overlap(const b2Shape& a, int childA, const b2Transform& xfA,
                           const b2Shape& b, int childB, const b2Transform& xfB) {
    // Compares the core distance directly, since Distance clamps to 0 and would hide how deep the
    // shapes overlap.
    return CoreDistance(a, childA, xfA, b, childB, xfB).distance <= AuthoredRadius(a) + AuthoredRadius(b) + touchTolerance;
}

// When flipped comes back true, the manifold's first shape is b, and its local points and normal
// must be read that way round.
b2Manifold ShapeQuery2D::Collide(const b2Shape& a, int childA, const b2Transform& xfA,
                                 const b2Shape& b, int childB, const b2Transform& xfB, bool& flipped) {
    b2Manifold manifold;
    manifold.pointCount = 0;
    flipped = false;
    const auto typeA = a.GetType();
    const auto typeB = b.GetType();
    // Box2D's collide functions take the shapes in a fixed type order.
    if (typeA < typeB) {
        // circle < edge < polygon < chain: put the "larger" type first
        const b2Manifold swapped = Collide(b, childB, xfB, a, childA, xfA, flipped);
        // Toggled, not set, because the inner call may have flipped already. For edge a and
        // polygon b the inner call yields true and this restores false: the manifold's first shape
        // is the edge, a.
        flipped = !flipped;
        return swapped;
    }
    if (typeA == b2Shape::e_circle && typeB == b2Shape::e_circle) {
        b2CollideCircles(&manifold, static_cast<const b2CircleShape*>(&a), xfA,
                         static_cast<const b2CircleShape*>(&b), xfB);
    } else if (typeA == b2Shape::e_polygon && typeB == b2Shape::e_circle) {
        b2CollidePolygonAndCircle(&manifold, static_cast<const b2PolygonShape*>(&a), xfA,
                                  static_cast<const b2CircleShape*>(&b), xfB);
    } else if (typeA == b2Shape::e_polygon && typeB == b2Shape::e_polygon) {
        b2CollidePolygons(&manifold, static_cast<const b2PolygonShape*>(&a), xfA,
                          static_cast<const b2PolygonShape*>(&b), xfB);
    } else if (typeA == b2Shape::e_edge && typeB == b2Shape::e_circle) {
        b2CollideEdgeAndCircle(&manifold, static_cast<const b2EdgeShape*>(&a), xfA,
                               static_cast<const b2CircleShape*>(&b), xfB);
    } else if (typeA == b2Shape::e_polygon && typeB == b2Shape::e_edge) {
        b2CollideEdgeAndPolygon(&manifold, static_cast<const b2EdgeShape*>(&b), xfB,
                                static_cast<const b2PolygonShape*>(&a), xfA);
        // Box2D wants the edge first here, although the type order above put the polygon first.
        flipped = !flipped;
    } else if (b2TestOverlap(&a, childA, &b, childB, xfA, xfB)) {
        // Edge against edge has no Box2D manifold: one point where they meet.
        const ShapeDistance2D d = Distance(a, childA, xfA, b, childB, xfB);
        // In a circles manifold, each of the two points is stored in its own shape's local frame.
        manifold.type = b2Manifold::e_circles;
        manifold.pointCount = 1;
        manifold.localPoint = b2MulT(xfA, d.pointA);
        manifold.points[0].localPoint = b2MulT(xfB, d.pointB);
        manifold.points[0].id.key = 0;
    }
    return manifold;
}

} // namespace engine
