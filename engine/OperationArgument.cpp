/*
 * Resolves an argument's object reference to the GameObject or component an operation asks for,
 * giving null when the reference is empty or its target is gone.
 */
#include "engine/OperationArgument.hpp"

#include "engine/GameObject.hpp"

namespace engine {

const char* OperationArgument::Describe(Kind kind) {
    switch (kind) {
    case Kind::None: return "no argument";
    case Kind::Text: return "a text";
    case Kind::Integer: return "an integer";
    case Kind::Float: return "a float";
    case Kind::Bool: return "a bool";
    case Kind::Object: return "an object";
    case Kind::Vector2: return "a 2D vector";
    }
    // Reached only by a value outside the enum.
    return "an argument";
}

GameObject* OperationArgument::ObjectAsGameObject() const {
    Object* o = object.Get();
    if (auto* go = dynamic_cast<GameObject*>(o)) return go;
    if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject;
    return nullptr;
}

Component* OperationArgument::ObjectAsComponent(bool (*accepts)(const Component&)) const {
    Object* o = object.Get();
    // A component that fails the test gives null; the others on its object are not tried.
    if (auto* c = dynamic_cast<Component*>(o)) return accepts(*c) ? c : nullptr;
    if (auto* go = dynamic_cast<GameObject*>(o))
        for (const auto& c : go->Components())
            if (accepts(*c)) return c.get();
    return nullptr;
}

} // namespace engine
