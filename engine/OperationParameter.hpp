#pragma once
// Typed operations: RegisterOperation("SetVolume", [this](float v) { ... })
// declares an operation with one parameter of a known kind. Supported
// parameters: std::string (by value or const&), int, float (a whole number is
// converted), bool, Vector2, GameObject* and pointers to component types (an
// object argument gives its first component of that type).

#include <string>
#include <type_traits>

#include "engine/OperationArgument.hpp"

namespace engine {

class Component;

template <class P, class = void>
struct OperationParameter {};

template <>
struct OperationParameter<std::string> {
    static constexpr OperationArgument::Kind kind = OperationArgument::Kind::Text;
    static std::string From(const OperationArgument& a) { return a.text; }
};
template <>
struct OperationParameter<int> {
    static constexpr OperationArgument::Kind kind = OperationArgument::Kind::Integer;
    static int From(const OperationArgument& a) { return a.integer; }
};
template <>
struct OperationParameter<float> {
    static constexpr OperationArgument::Kind kind = OperationArgument::Kind::Float;
    static float From(const OperationArgument& a) {
        return a.kind == OperationArgument::Kind::Integer ? static_cast<float>(a.integer) : a.real;
    }
};
template <>
struct OperationParameter<bool> {
    static constexpr OperationArgument::Kind kind = OperationArgument::Kind::Bool;
    static bool From(const OperationArgument& a) { return a.boolean; }
};
template <>
struct OperationParameter<Vector2> {
    static constexpr OperationArgument::Kind kind = OperationArgument::Kind::Vector2;
    static Vector2 From(const OperationArgument& a) { return a.vector; }
};
template <>
struct OperationParameter<GameObject*> {
    static constexpr OperationArgument::Kind kind = OperationArgument::Kind::Object;
    static GameObject* From(const OperationArgument& a) { return a.ObjectAsGameObject(); }
};
template <class T>
struct OperationParameter<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static constexpr OperationArgument::Kind kind = OperationArgument::Kind::Object;
    static T* From(const OperationArgument& a) {
        return static_cast<T*>(a.ObjectAsComponent([](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }));
    }
};

// The decayed type of a callable's one parameter (lambdas and function objects).
template <class M>
struct SingleParameterOf {};
template <class C, class R, class A>
struct SingleParameterOf<R (C::*)(A) const> {
    using type = std::decay_t<A>;
};
template <class C, class R, class A>
struct SingleParameterOf<R (C::*)(A)> {
    using type = std::decay_t<A>;
};

template <class F>
using OperationParameterType = typename SingleParameterOf<decltype(&std::decay_t<F>::operator())>::type;

template <class F>
concept TypedOperation = requires { OperationParameter<OperationParameterType<F>>::kind; };

} // namespace engine
