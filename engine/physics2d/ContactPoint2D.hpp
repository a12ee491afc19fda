#pragma once
// One point of a 2D collision, in world space. The normal points from the
// other collider towards this one.

#include "engine/Ref.hpp"
#include "engine/Vector2.hpp"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    float separation = 0.0f;
    Vector2 relativeVelocity;
    Ref<Collider2D> collider;      // the other collider
    Ref<Collider2D> otherCollider; // this side's collider
    Ref<Rigidbody2D> rigidbody;
    Ref<Rigidbody2D> otherRigidbody;
};

} // namespace engine
