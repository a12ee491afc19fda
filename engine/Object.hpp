#pragma once
// Base of GameObject and Component: identity, liveness for Ref, and the
// static operations game code calls unqualified from its components
// (Destroy, DontDestroyOnLoad, FindObjectOfType).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ObjectLife.hpp"

namespace engine {

template <class T>
class Ref;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }
    // True from Destroy until the end-of-frame removal.
    bool IsDestroyPending() const { return destroyPending_; }

    // Removes the object (with its children) or the component at the end of
    // this frame, or at the end of the first frame at least `delay` game
    // seconds later. Until then it is still found, counted and listed among
    // its parent's children. Null is ignored.
    static void Destroy(Object* object, float delay = 0.0f);
    template <class T>
    static void Destroy(const Ref<T>& object, float delay = 0.0f) {
        Destroy(static_cast<Object*>(object.Get()), delay);
    }
    // Removes at once (engine use: teardown, scene unload).
    static void DestroyImmediate(Object* object);
    // Moves a root object (or the root object of a component) to the
    // persistent scene that survives scene loads.
    static void DontDestroyOnLoad(Object* object);

    // First component of type T in creation order of objects, then component order.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

private:
    friend class World;
    std::shared_ptr<ObjectLife> life_;
    int instanceId_ = 0;
    bool destroyPending_ = false;
};

} // namespace engine
