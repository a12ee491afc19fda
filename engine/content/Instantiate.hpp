#pragma once
// Instantiate: a copy of an object template or of a live object (with its
// children), built through the field registry. References that point inside
// the copied tree are moved to the copy; others are kept. The copy's root is
// named "<name>(Clone)". Awake runs once the whole copy exists; a copy of an
// inactive original stays inactive and gets no Awake or OnEnable.
// Components whose type is not registered are not copied (logged).

#include "engine/GameObject.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector3.hpp"
#include "engine/resources/ObjectTemplate.hpp"

#include <memory>

namespace engine {

class Transform;

// With a parent the copy keeps its local placement under it.
GameObject* Instantiate(const ObjectTemplate& original, Transform* parent = nullptr);
GameObject* Instantiate(const ObjectTemplate& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<ObjectTemplate>& original, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<ObjectTemplate>& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent = nullptr);

GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// The copy of a live object; with `component` set, `componentCopy` receives its copy.
GameObject* InstantiateObject(const GameObject& original, const Vector3* position, const Quaternion* rotation,
                              Transform* parent, const Component* component, Component** componentCopy);

// Copies the component's whole object and returns the copy's matching component.
template <class T>
T* Instantiate(const T* original, Transform* parent = nullptr) {
    static_assert(std::is_base_of_v<Component, T>, "Instantiate of a component needs a Component type");
    if (!original) return nullptr;
    Component* copy = nullptr;
    InstantiateObject(*original->gameObject, nullptr, nullptr, parent, original, &copy);
    return static_cast<T*>(copy);
}
template <class T>
T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    static_assert(std::is_base_of_v<Component, T>, "Instantiate of a component needs a Component type");
    if (!original) return nullptr;
    Component* copy = nullptr;
    InstantiateObject(*original->gameObject, &position, &rotation, parent, original, &copy);
    return static_cast<T*>(copy);
}

template <class T>
auto Instantiate(const Ref<T>& original, Transform* parent = nullptr) {
    return Instantiate(static_cast<const T*>(original.Get()), parent);
}
template <class T>
auto Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation,
                 Transform* parent = nullptr) {
    return Instantiate(static_cast<const T*>(original.Get()), position, rotation, parent);
}

} // namespace engine
