#pragma once
// Every live instance of one component class, kept from construction to
// destruction, so per-frame lookups (the hit test's canvases, the live
// virtual camera) need not walk all objects. Found() answers exactly what
// Object::FindObjectsOfType<T>(false) would: the current world's objects that
// are active, not under construction or being torn down, in creation order,
// and their T components in component order.

#include <algorithm>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"

namespace engine {

template <class T>
class InstanceRegistry {
public:
    // A member of T: registers its owner for the owner's lifetime.
    class Entry {
    public:
        explicit Entry(T* owner) : owner_(owner) { Instances().push_back(owner); }
        ~Entry() {
            auto& all = Instances();
            all.erase(std::remove(all.begin(), all.end(), owner_), all.end());
        }
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

    private:
        T* owner_;
    };

    static std::vector<T*> Found() {
        std::vector<T*> result;
        World* world = World::Current();
        if (!world) return result;
        std::vector<GameObject*> objects;
        for (T* t : Instances()) {
            GameObject* o = t->gameObject;
            if (!o || &o->GetWorld() != world || o->IsUnderConstruction() || o->IsTearingDown() ||
                !o->IsActiveInHierarchy())
                continue;
            objects.push_back(o);
        }
        // Instance ids grow with creation, which is the world's object order.
        std::sort(objects.begin(), objects.end(),
                  [](const GameObject* a, const GameObject* b) { return a->GetInstanceID() < b->GetInstanceID(); });
        objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
        for (GameObject* o : objects)
            for (T* t : o->template GetComponents<T>()) result.push_back(t);
        return result;
    }

    // Every live instance, whatever its world or state (a cheap "is there any at all").
    static const std::vector<T*>& All() { return Instances(); }

private:
    static std::vector<T*>& Instances() {
        static std::vector<T*> instances;
        return instances;
    }
};

} // namespace engine
