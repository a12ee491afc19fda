#pragma once
// The optional argument of a call by name (animation events, SendMessage,
// authored widget calls): nothing, a text, an integer, a float, a bool, an
// object reference, or a 2D vector (a scroll view's position).

#include <string>
#include <type_traits>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector2.hpp"

namespace engine {

class GameObject;
class Component;

struct OperationArgument {
    enum class Kind { None, Text, Integer, Float, Bool, Object, Vector2 };
    Kind kind = Kind::None;
    std::string text;
    int integer = 0;
    float real = 0.0f;
    bool boolean = false;
    // A GameObject or a component; may be empty (an authored "none").
    Ref<Object> object;
    engine::Vector2 vector;

    OperationArgument() = default;
    OperationArgument(std::string value) : kind(Kind::Text), text(std::move(value)) {}
    OperationArgument(const char* value) : kind(Kind::Text), text(value ? value : "") {}
    OperationArgument(int value) : kind(Kind::Integer), integer(value) {}
    OperationArgument(float value) : kind(Kind::Float), real(value) {}
    // Only a real bool: pointers and numbers must not turn into one.
    template <class B, std::enable_if_t<std::is_same_v<B, bool>, int> = 0>
    OperationArgument(B value) : kind(Kind::Bool), boolean(value) {}
    OperationArgument(Object* value) : kind(Kind::Object), object(value) {}
    OperationArgument(engine::Vector2 value) : kind(Kind::Vector2), vector(value) {}

    // "a text", "an integer", ... for log lines.
    static const char* Describe(Kind kind);
    // Whether a parameter of kind `parameter` takes an argument of kind `argument`: the same
    // kind, or a whole number for a float. None stands for an operation that takes anything.
    static bool Fits(Kind parameter, Kind argument) {
        return parameter == Kind::None || parameter == argument ||
               (parameter == Kind::Float && argument == Kind::Integer);
    }
    // The object argument as a GameObject: the object itself or a component's object.
    GameObject* ObjectAsGameObject() const;
    // The object argument as a component passing `accepts`: the component itself or
    // an object's first such component, as content references resolve.
    Component* ObjectAsComponent(bool (*accepts)(const Component&)) const;
};

} // namespace engine
