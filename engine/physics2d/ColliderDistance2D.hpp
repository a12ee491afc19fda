#pragma once
// Closest points between two colliders. Distance 0 and isOverlapped when they overlap.

#include "engine/Vector2.hpp"

namespace engine {

struct ColliderDistance2D {
    Vector2 pointA; // on the collider asked
    Vector2 pointB; // on the other collider
    // From pointA towards pointB; zero when overlapped.
    Vector2 normal;
    float distance = 0.0f;
    bool isOverlapped = false;
    bool isValid = false;
};

} // namespace engine
