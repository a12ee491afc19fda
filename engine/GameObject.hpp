#pragma once
// An object of the world: name, tag, layer, active flag, one Transform and
// its other components in order. Created through World::CreateGameObject (or
// GameObject::Create in the current world); owned by the world.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.hpp"
#include "engine/IFieldOwner.hpp"
#include "engine/OperationArgument.hpp"
#include "engine/Transform.hpp"
#include "engine/Watched.hpp"

namespace engine {

class Scene;
class World;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class GameObject : public Object, private IFieldOwner {
public:
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    // 0..31, see LayerMask. A change tells the transform's listeners (the physics refilters).
    Watched<int> layer{this, 0};
    // Set at creation; replaced only when a Transform subclass is added.
    Transform* transform = nullptr;
    // Marked in the level data as scenery that never moves ("static": true).
    bool isStatic = false;

    // New active object at the root of the current world's active scene.
    static GameObject* Create(std::string name = "New Game Object");

    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    // OnEnable/OnDisable (and Awake on first activation) for the whole
    // subtree whose state changes; deactivation ends the routines there.
    void SetActive(bool active);
    bool CompareTag(std::string_view value) const { return tag == value; }
    Scene* GetScene() const { return scene_; }
    World& GetWorld() const { return *world_; }
    // Still under construction (see World::CreateGameObject with deferred hooks).
    bool IsUnderConstruction() const { return underConstruction_; }
    // Inside DestroyImmediate (its OnDisable/OnDestroy hooks are running).
    bool IsTearingDown() const { return tearingDown_; }

    // On a live active object runs Awake, then OnEnable when enabled, before
    // returning. Adding a Transform subclass replaces the Transform.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        static_cast<Component*>(raw)->hooks_ = Component::HooksOf<T>();
        if constexpr (std::is_base_of_v<Transform, T>) {
            ReplaceTransform(std::move(component));
        } else {
            AttachComponent(std::move(component));
        }
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) result.push_back(t);
        return result;
    }
    // Self first, then children depth-first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform->Children())
            if (T* t = child->gameObject->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren(result, includeInactive);
        return result;
    }
    // Self first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->transform->GetParent() ? o->transform->GetParent()->gameObject : nullptr) {
            if (!includeInactive && !o->activeInHierarchy_) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> result;
        for (const GameObject* o = this; o; o = o->transform->GetParent() ? o->transform->GetParent()->gameObject : nullptr) {
            if (!includeInactive && !o->activeInHierarchy_) continue;
            for (T* t : o->GetComponents<T>()) result.push_back(t);
        }
        return result;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }

    // Calls the operation registered under `name` on every component of this
    // object that registered it. Without receiver: logged when required.
    void SendMessage(std::string_view name, const OperationArgument& argument = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    // The same on this object and all its descendants.
    void BroadcastMessage(std::string_view name, const OperationArgument& argument = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // Active objects only, in creation order; "a/b" searches a root named a.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    GameObject(World& world, std::string objectName);
    void OnFieldChanged() override;

    void AttachComponent(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> replacement);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : transform->Children()) child->gameObject->CollectInChildren(out, includeInactive);
    }

    World* world_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::size_t worldIndex_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool underConstruction_ = false;
    bool tearingDown_ = false;
};

// Component shorthands, defined here where GameObject is complete.
template <class T>
T* Component::GetComponent() const { return gameObject->GetComponent<T>(); }
template <class T>
std::vector<T*> Component::GetComponents() const { return gameObject->GetComponents<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const { return gameObject->GetComponentInChildren<T>(includeInactive); }
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const { return gameObject->GetComponentInParent<T>(includeInactive); }

} // namespace engine
