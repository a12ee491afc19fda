#include "core/player/ComponentLookup.hpp"

#include <typeindex>

#include "engine/World.hpp"
#include "engine/content/TypeRegistry.hpp"

namespace Tallowick::Wrenfall {

bool ComponentLookup::IsA(const engine::Component& component, std::string_view typeName) {
    const engine::TypeInfo* type = engine::TypeRegistry::Of(component);
    // Bounded walk: a registration loop must not hang the game.
    for (int depth = 0; type && depth < 32; ++depth) {
        if (type->name == typeName) return true;
        if (!type->base) return false;
        type = engine::TypeRegistry::Find(*type->base);
    }
    return false;
}

engine::Component* ComponentLookup::Find(const engine::GameObject& object, std::string_view typeName) {
    for (engine::Component* component : object.GetComponents<engine::Component>()) {
        if (IsA(*component, typeName)) return component;
    }
    return nullptr;
}

engine::Component* ComponentLookup::FindInWorld(std::string_view typeName) {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    engine::Component* found = nullptr;
    world->ForEachGameObject([&](engine::GameObject& o) {
        if (found || o.IsUnderConstruction() || !o.IsActiveInHierarchy()) return;
        found = Find(o, typeName);
    });
    return found;
}

} // namespace Tallowick::Wrenfall
