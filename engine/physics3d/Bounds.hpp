#pragma once
// Axis-aligned box in world units (the bounds of colliders and renderers).

#include <algorithm>

#include "engine/Vector3.hpp"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents; // half the size

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& boundsCenter, const Vector3& size) : center(boundsCenter), extents(size * 0.5f) {}

    Vector3 GetSize() const { return extents * 2.0f; }
    void SetSize(const Vector3& size) { extents = size * 0.5f; }
    Vector3 GetMin() const { return center - extents; }
    Vector3 GetMax() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }
    // Grows the size by `amount` on each axis (half of it on every side); negative shrinks.
    void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    void Expand(const Vector3& amount) { extents += amount * 0.5f; }
    bool Contains(const Vector3& point) const {
        const Vector3 min = GetMin();
        const Vector3 max = GetMax();
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
               point.z <= max.z;
    }
    // Grows to take in `point` (or the whole of `other`).
    void Encapsulate(const Vector3& point) {
        const Vector3 min = GetMin(), max = GetMax();
        SetMinMax(Vector3(std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)),
                  Vector3(std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)));
    }
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.GetMin());
        Encapsulate(other.GetMax());
    }
    bool Intersects(const Bounds& other) const {
        const Vector3 a0 = GetMin(), a1 = GetMax(), b0 = other.GetMin(), b1 = other.GetMax();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
};

} // namespace engine
