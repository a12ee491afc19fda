#pragma once
// Finds the first live component that implements a seam interface. Seam
// only: each interface goes once the class behind it exists.

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"

namespace Tallowick::Wrenfall {

template <class Interface>
Interface* FindSeam() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    Interface* found = nullptr;
    world->ForEachGameObject([&](engine::GameObject& object) {
        if (found || object.IsUnderConstruction() || !object.IsActiveInHierarchy()) return;
        for (engine::Component* component : object.GetComponents<engine::Component>()) {
            if (auto* match = dynamic_cast<Interface*>(component)) {
                found = match;
                return;
            }
        }
    });
    return found;
}

} // namespace Tallowick::Wrenfall
