#pragma once
// What a collision hook receives, seen from the side being told: `collider`
// is the other one, `otherCollider` this side's own.

#include <vector>

#include "engine/Ref.hpp"
#include "engine/Vector2.hpp"
#include "engine/physics2d/ContactPoint2D.hpp"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

class Collision2D {
public:
    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;
    Ref<Rigidbody2D> rigidbody;
    Ref<Rigidbody2D> otherRigidbody;
    Ref<GameObject> gameObject;
    Ref<Transform> transform;
    std::vector<ContactPoint2D> contacts;
    Vector2 relativeVelocity;
    bool enabled = true;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint2D& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

} // namespace engine
