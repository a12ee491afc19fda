#pragma once
// Result of a 3D ray cast. textureCoord is the 0..1 place on the face hit
// (boxes: u to the right and v up as seen from outside the face).

#include "engine/Ref.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Vector2 textureCoord;

    Ref<Transform> transform() const;
};

} // namespace engine
