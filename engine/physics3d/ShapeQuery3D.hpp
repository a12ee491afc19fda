#pragma once
// Geometry of the few 3D shapes: oriented boxes and spheres in world space.

#include "engine/Quaternion.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"

#include <optional>

namespace engine {

struct OrientedBox3D {
    Vector3 center;
    Quaternion rotation;
    Vector3 halfExtents; // along the box's own axes, never negative
};

struct Sphere3D {
    Vector3 center;
    float radius = 0.0f;
};

struct ShapeRayHit3D {
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
    Vector2 textureCoord;
};

class ShapeQuery3D {
public:
    // Rays use a unit direction. As in engines' 3D queries, a ray starting
    // inside a shape does not hit it.
    static std::optional<ShapeRayHit3D> RayCast(const OrientedBox3D& box, const Vector3& origin,
                                                const Vector3& direction, float maxDistance);
    static std::optional<ShapeRayHit3D> RayCast(const Sphere3D& sphere, const Vector3& origin,
                                                const Vector3& direction, float maxDistance);

    static bool Overlap(const Sphere3D& a, const Sphere3D& b);
    static bool Overlap(const OrientedBox3D& box, const Sphere3D& sphere);
    static bool Overlap(const OrientedBox3D& a, const OrientedBox3D& b);

    static Vector3 ClosestPoint(const OrientedBox3D& box, const Vector3& point);
};

} // namespace engine
