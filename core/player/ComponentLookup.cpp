#include "core/player/ComponentLookup.hpp"

#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/World.hpp"
#include "engine/content/TypeRegistry.hpp"

namespace Tallowick::Wrenfall {

namespace {
// Registered names of a class and its registered bases. Types register at start-up, so the
// chain of a class is taken once; the mover asks this for every ray hit.
const std::vector<std::string>& NameChain(const engine::Component& component) {
    static std::unordered_map<std::type_index, std::vector<std::string>> chains;
    const std::type_index key(typeid(component));
    auto found = chains.find(key);
    if (found != chains.end()) return found->second;
    std::vector<std::string> names;
    const engine::TypeInfo* type = engine::TypeRegistry::Of(component);
    // Bounded walk: a registration loop must not hang the game.
    for (int depth = 0; type && depth < 32; ++depth) {
        names.push_back(type->name);
        if (!type->base) break;
        type = engine::TypeRegistry::Find(*type->base);
    }
    // Unregistered classes are not cached: a test may register one later.
    if (names.empty()) {
        static const std::vector<std::string> none;
        return none;
    }
    return chains.emplace(key, std::move(names)).first->second;
}
} // namespace

bool ComponentLookup::IsA(const engine::Component& component, std::string_view typeName) {
    for (const std::string& name : NameChain(component)) {
        if (name == typeName) return true;
    }
    return false;
}

engine::Component* ComponentLookup::Find(const engine::GameObject& object, std::string_view typeName) {
    // Only registered names can match; most seams ask for classes not built yet.
    if (!engine::TypeRegistry::Find(typeName)) return nullptr;
    for (engine::Component* component : object.GetComponents<engine::Component>()) {
        if (IsA(*component, typeName)) return component;
    }
    return nullptr;
}

engine::Component* ComponentLookup::FindInWorld(std::string_view typeName) {
    engine::World* world = engine::World::Current();
    if (!world || !engine::TypeRegistry::Find(typeName)) return nullptr;
    engine::Component* found = nullptr;
    world->ForEachGameObject([&](engine::GameObject& o) {
        if (found || o.IsUnderConstruction() || !o.IsActiveInHierarchy()) return;
        found = Find(o, typeName);
    });
    return found;
}

} // namespace Tallowick::Wrenfall
