/*
 * Pure geometry on world-space boxes and spheres, with no state between calls. Box tests move the
 * problem into the box's own axes, where each axis can be handled on its own; the box-sphere
 * overlap builds on ClosestPoint. Touching shapes count as overlapping, whereas a ray that starts
 * inside a shape does not hit it.
 */
#include "engine/physics3d/ShapeQuery3D.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

void Axes(const Quaternion& rotation, Vector3 axes[3]) {
    axes[0] = rotation * Vector3::right;
    axes[1] = rotation * Vector3::up;
    axes[2] = rotation * Vector3::forward;
}

// Texture coordinate on a box face, seen from outside the face: u grows to the
// viewer's right and v upwards (top and bottom faces take +x as right).
Vector2 FaceCoordinate(int axis, float sign, const Vector3& local, const Vector3& half) {
    // Maps -half..half to 0..1: with half 2, a value of 1 gives 0.75. A flat side has no extent to
    // divide by and takes the middle.
    auto unit = [&](int i, float v) { return half[i] > 0.0f ? 0.5f + 0.5f * v / half[i] : 0.5f; };
    float u = 0.5f;
    float v = 0.5f;
    switch (axis) {
    case 0: // +x face seen from +x: right is +z
        u = unit(2, sign > 0.0f ? local.z : -local.z);
        v = unit(1, local.y);
        break;
    case 1: // top and bottom: right is +x, up is away from the viewer's feet
        u = unit(0, local.x);
        v = unit(2, sign > 0.0f ? local.z : -local.z);
        break;
    default: // -z face seen from -z (the camera side): right is +x
        u = unit(0, sign < 0.0f ? local.x : -local.x);
        v = unit(1, local.y);
        break;
    }
    // Rounding can put the hit point slightly beyond the edge of the face.
    return {std::clamp(u, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f)};
}

} // namespace

// Slab test: the ray is inside the box where its intervals between the three pairs of faces
// overlap. Distances are measured in lengths of `direction`, so it must be a unit vector for
// `maxDistance` and the result to be world units.
std::optional<ShapeRayHit3D> ShapeQuery3D::RayCast(const OrientedBox3D& box, const Vector3& origin,
                                                   const Vector3& direction, float maxDistance) {
    Vector3 axes[3];
    Axes(box.rotation, axes);
    const Vector3 offset = origin - box.center;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    Vector3 localOrigin;
    Vector3 localDirection;
    for (int i = 0; i < 3; ++i) {
        localOrigin[i] = Vector3::Dot(offset, axes[i]);
        localDirection[i] = Vector3::Dot(direction, axes[i]);
        const float half = box.halfExtents[i];
        // A ray parallel to this pair of faces never crosses them. It misses if it runs outside
        // them, and otherwise the axis sets no limit; dividing would blow up.
        if (std::fabs(localDirection[i]) < 1e-8f) {
            if (std::fabs(localOrigin[i]) > half) {
                return std::nullopt;
            }
            continue;
        }
        float near = (-half - localOrigin[i]) / localDirection[i];
        float far = (half - localOrigin[i]) / localDirection[i];
        // Assumes entry through the negative face. A ray running against the axis meets the
        // positive face first, which shows as near > far. With half 1, origin -5 and direction 1,
        // near is 4, far is 6 and the sign stays -1.
        float sign = -1.0f;
        if (near > far) {
            std::swap(near, far);
            sign = 1.0f;
        }
        // The latest entry decides the hit, and its axis and sign name the face for the normal and
        // texture coordinate.
        if (near > enter) {
            enter = near;
            enterAxis = i;
            enterSign = sign;
        }
        leave = std::min(leave, far);
        // Leaving one slab before entering another means the ray passes by the box.
        if (enter > leave) {
            return std::nullopt;
        }
    }
    // No entry axis means a direction of practically zero length. A negative entry means that the
    // box lies behind the origin or surrounds it.
    if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) {
        return std::nullopt;
    }
    const Vector3 local = localOrigin + localDirection * enter;
    ShapeRayHit3D hit;
    hit.distance = enter;
    hit.point = origin + direction * enter;
    hit.normal = axes[enterAxis] * enterSign;
    hit.textureCoord = FaceCoordinate(enterAxis, enterSign, local, box.halfExtents);
    return hit;
}

// Solves the quadratic for the distance with its leading factor taken as 1, so `direction` must
// have unit length. From 5 units away, straight at a sphere of radius 1: b is -5, c is 24, the
// discriminant 1 and t is 4.
std::optional<ShapeRayHit3D> ShapeQuery3D::RayCast(const Sphere3D& sphere, const Vector3& origin,
                                                   const Vector3& direction, float maxDistance) {
    const Vector3 m = origin - sphere.center;
    const float c = Vector3::Dot(m, m) - sphere.radius * sphere.radius;
    // The origin is inside or on the surface, which is not a hit.
    if (c <= 0.0f) {
        return std::nullopt;
    }
    const float b = Vector3::Dot(m, direction);
    // From outside, a ray heading away from the center cannot reach the sphere.
    if (b > 0.0f) {
        return std::nullopt;
    }
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) {
        return std::nullopt;
    }
    // The smaller root is where the ray enters; the other is where it leaves.
    const float t = -b - std::sqrt(discriminant);
    if (t < 0.0f || t > maxDistance) {
        return std::nullopt;
    }
    ShapeRayHit3D hit;
    hit.distance = t;
    hit.point = origin + direction * t;
    hit.normal = (hit.point - sphere.center).Normalized();
    // Longitude and latitude, so a sphere's hits still read a texture sensibly.
    const Vector3 n = hit.normal;
    constexpr float pi = 3.14159265358979f;
    // The side facing -z gets u 0.5 and the +x side 0.75, while v runs from 0 at the bottom to 1
    // at the top. The clamp keeps asin from returning NaN when rounding pushes n.y past 1.
    hit.textureCoord = {0.5f + std::atan2(n.x, -n.z) / (2.0f * pi), 0.5f + std::asin(std::clamp(n.y, -1.0f, 1.0f)) / pi};
    return hit;
}

bool ShapeQuery3D::Overlap(const Sphere3D& a, const Sphere3D& b) {
    const float reach = a.radius + b.radius;
    // Compares squares to avoid a square root.
    return (a.center - b.center).SqrMagnitude() <= reach * reach;
}

Vector3 ShapeQuery3D::ClosestPoint(const OrientedBox3D& box, const Vector3& point) {
    Vector3 axes[3];
    Axes(box.rotation, axes);
    const Vector3 offset = point - box.center;
    Vector3 result = box.center;
    for (int i = 0; i < 3; ++i) {
        // Clamping the offset along each box axis gives the nearest point; for a point inside
        // nothing is clamped, so it comes back unchanged apart from rounding.
        const float along = std::clamp(Vector3::Dot(offset, axes[i]), -box.halfExtents[i], box.halfExtents[i]);
        result += axes[i] * along;
    }
    return result;
}

bool ShapeQuery3D::Overlap(const OrientedBox3D& box, const Sphere3D& sphere) {
    const Vector3 closest = ClosestPoint(box, sphere.center);
    return (closest - sphere.center).SqrMagnitude() <= sphere.radius * sphere.radius;
}

bool ShapeQuery3D::Overlap(const OrientedBox3D& a, const OrientedBox3D& b) {
    // Separating axis test over the 15 candidate axes.
    Vector3 axesA[3];
    Vector3 axesB[3];
    Axes(a.rotation, axesA);
    Axes(b.rotation, axesB);
    float r[3][3];
    float absR[3][3];
    // Parallel edges have a cross product of zero, leaving both sides of the edge tests near zero,
    // where rounding could report a false gap. This margin tips such cases towards overlap.
    constexpr float parallel = 1e-6f;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Vector3::Dot(axesA[i], axesB[j]);
            absR[i][j] = std::fabs(r[i][j]) + parallel;
        }
    }
    const Vector3 d = b.center - a.center;
    // The center offset in the frame of `a`; the tests below work from it and the matrix r without
    // further dot products.
    const float t[3] = {Vector3::Dot(d, axesA[0]), Vector3::Dot(d, axesA[1]), Vector3::Dot(d, axesA[2])};
    const Vector3& ea = a.halfExtents;
    const Vector3& eb = b.halfExtents;
    // Face axes of `a`: there is a gap when the centers lie further apart than both boxes reach.
    // Aligned unit cubes 0.9 apart stay within 0.5 + 0.5, so this axis does not separate them.
    for (int i = 0; i < 3; ++i) {
        const float ra = ea[i];
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) > ra + rb) {
            return false;
        }
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float rb = eb[j];
        // Column j of r turns the offset from the frame of `a` onto an axis of `b`.
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > ra + rb) {
            return false;
        }
    }
    // Cross products of an edge of each box, needed for boxes that meet edge to edge and that no
    // face axis separates. The products are not normalised, which is fine because both sides of
    // the comparison scale alike.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float tij = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(tij) > ra + rb) {
                return false;
            }
        }
    }
    // No candidate axis shows a gap, which for two convex boxes proves that they overlap.
    return true;
}

} // namespace engine
