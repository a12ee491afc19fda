#pragma once
// Result of a 2D ray cast; empty (false) when nothing was hit.

#include "engine/Ref.hpp"
#include "engine/Vector2.hpp"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    float fraction = 0.0f;

    explicit operator bool() const { return collider.Get() != nullptr; }
    Ref<Rigidbody2D> rigidbody() const;
    Ref<Transform> transform() const;
};

} // namespace engine
