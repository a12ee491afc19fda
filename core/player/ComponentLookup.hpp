#pragma once
// Finds collaborators by their registered type name (the class or one of its
// registered bases). A seam only, for classes not built yet (spike hazards,
// the enemy base, the networked character, the player finder, the match
// classes, the save file's object identity): each call goes once
// that class exists and is called by its type.

#include <string_view>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"

namespace Tallowick::Wrenfall {

class ComponentLookup {
public:
    // True when the component's registered class is `typeName` or derives from it.
    static bool IsA(const engine::Component& component, std::string_view typeName);
    // First component of the object that IsA typeName; null when none.
    static engine::Component* Find(const engine::GameObject& object, std::string_view typeName);
    static bool Has(const engine::GameObject& object, std::string_view typeName) { return Find(object, typeName); }
    // First component of that type on any live object of the current world.
    static engine::Component* FindInWorld(std::string_view typeName);
};

} // namespace Tallowick::Wrenfall
