/*
 * Describes C++ types to TypeRegistry so that generic code can create them and read, write or copy
 * their fields through untyped pointers. Register adds an entry and returns a builder, and the
 * chained Base and Field calls fill that entry directly, with no closing step. Each field stores
 * callbacks that cast the owner back to T, pick the member and pass it to FieldCodec. RegisterEnum
 * separately supplies the name tables that FieldCodec uses for enum values.
 */
#pragma once
// Fluent registration of a type's name, base and fields; see TypeRegistry.hpp.

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Watched.hpp"
#include "engine/content/FieldCodec.hpp"
#include "engine/content/TypeRegistry.hpp"
#include "engine/resources/ScriptableObject.hpp"

#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

template <typename T>
class TypeBuilder {
public:
    // Components and scriptable assets get a cast to T and, when T can be built without arguments,
    // a way to create one. Other types get neither and serve as plain records. An abstract
    // component stays without addComponent, and Instantiate tests for that before copying.
    explicit TypeBuilder(std::string name) : info_(&TypeRegistry::Add(std::move(name), typeid(T))) {
        if constexpr (std::is_base_of_v<Component, T>) {
            // The cast goes through T* before the type is dropped, because the field callbacks
            // turn the void* straight back into T*. With several base classes, the addresses of
            // the Component part and of T may differ.
            info_->fromComponent = [](Component* c) -> void* { return static_cast<T*>(c); };
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
                info_->addComponent = [](GameObject& o) -> Component* { return o.AddComponent<T>(); };
        } else if constexpr (std::is_base_of_v<ScriptableObject, T>) {
            info_->fromAsset = [](ScriptableObject* a) -> void* { return static_cast<T*>(a); };
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
                info_->createAsset = []() -> std::shared_ptr<ScriptableObject> { return std::make_shared<T>(); };
        }
    }

    // Fields of the registered base come before this type's own.
    template <typename B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>, "Base<B>() needs a base class of the type");
        info_->base = std::type_index(typeid(B));
        // Goes by way of T* so the compiler can adjust the address; turning the void* directly
        // into B* would be wrong when B is not at the start of T.
        info_->toBase = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
        return *this;
    }

    // Owner is deduced separately because a pointer to an inherited member has the base class in
    // its type, not T.
    template <typename M, typename Owner>
    TypeBuilder& Field(std::string name, M Owner::*member) {
        return AddField<M, Owner>(std::move(name), member, false);
    }
    // The tag just selects this overload, which marks the field as saved.
    template <typename M, typename Owner>
    TypeBuilder& Field(std::string name, M Owner::*member, SavedFlag) {
        return AddField<M, Owner>(std::move(name), member, true);
    }

private:
    template <typename M, typename Owner>
    TypeBuilder& AddField(std::string name, M Owner::*member, bool saved) {
        static_assert(std::is_base_of_v<Owner, T>, "the member must belong to the registered type");
        // M is the wrapper for a watched member and the value itself for a plain one, so the
        // choice has to be made here at compile time.
        if constexpr (IsWatched<M>::value) return AddWatchedField<M, Owner>(std::move(name), member, saved);
        else return AddPlainField<M, Owner>(std::move(name), member, saved);
    }

    template <typename M, typename Owner>
    TypeBuilder& AddPlainField(std::string name, M Owner::*member, bool saved) {
        // The callbacks capture the member pointer by value, so they stay usable after the builder
        // is gone.
        FieldInfo f;
        f.name = std::move(name);
        f.kind = FieldCodec::KindOf<M>();
        f.valueType = typeid(M);
        f.saved = saved;
        // Owner pointers arrive as T*; members of a base reached through T are fine.
        f.read = [member](void* owner, const ContentJson& j, FieldReadContext& c, std::string& e) {
            // Reads straight into the member, so a record member keeps whatever ReadFields does
            // not set.
            return FieldCodec::Read(j, static_cast<T*>(owner)->*member, c, e);
        };
        f.write = [member](const void* owner, FieldWriteContext& c) {
            return FieldCodec::Write(static_cast<const T*>(owner)->*member, c);
        };
        f.copy = [member](void* d, const void* s, FieldCopyContext& c) {
            FieldCodec::Copy(static_cast<T*>(d)->*member, static_cast<const T*>(s)->*member, c);
        };
        info_->fields.push_back(std::move(f));
        return *this;
    }

    // A watched field goes through a plain value, so each write tells its owner once.
    template <typename M, typename Owner>
    TypeBuilder& AddWatchedField(std::string name, M Owner::*member, bool saved) {
        using V = typename M::value_type;
        FieldInfo f;
        f.name = std::move(name);
        f.kind = FieldCodec::KindOf<V>();
        f.saved = saved;
        f.read = [member](void* owner, const ContentJson& j, FieldReadContext& c, std::string& e) {
            M& field = static_cast<T*>(owner)->*member;
            // Starting from the present value keeps the parts of a record that the content leaves
            // out. A refused value returns before the assignment, so the watched field is not
            // touched.
            V value = field.Get();
            if (!FieldCodec::Read(j, value, c, e)) return false;
            field = std::move(value);
            return true;
        };
        f.write = [member](const void* owner, FieldWriteContext& c) {
            return FieldCodec::Write((static_cast<const T*>(owner)->*member).Get(), c);
        };
        f.copy = [member](void* d, const void* s, FieldCopyContext& c) {
            M& field = static_cast<T*>(d)->*member;
            V value = field.Get();
            // References are remapped in the plain value first, so the watched field receives the
            // finished result in one assignment.
            FieldCodec::Copy(value, (static_cast<const T*>(s)->*member).Get(), c);
            field = std::move(value);
        };
        info_->fields.push_back(std::move(f));
        return *this;
    }

    // Not owned: this is the entry that TypeRegistry::Add returned, and it has to stay at that
    // address while the calls are chained.
    TypeInfo* info_;
};

// T cannot be deduced from the name and must be written out, as in Register<T>("name").
template <typename T>
TypeBuilder<T> Register(std::string name) {
    return TypeBuilder<T>(std::move(name));
}

// Names of an enumeration's values as written in content.
template <typename E>
bool RegisterEnum(std::initializer_list<std::pair<const char*, E>> names) {
    static_assert(std::is_enum_v<E>, "RegisterEnum needs an enumeration");
    std::vector<std::pair<std::string, int>> table;
    // Values are stored as int, the form in which ReadEnum returns them and WriteEnum compares
    // them. Two names may share a value: both can be read, but only the first one found is
    // written.
    for (const auto& [n, v] : names) table.emplace_back(n, static_cast<int>(v));
    TypeRegistry::AddEnum(typeid(E), std::move(table));
    // The constant result allows a call to initialise a static variable, so that registration can
    // run during start-up.
    return true;
}

// The same with a type name, for enumerations stored by name (the save file).
template <typename E>
bool RegisterEnum(std::string typeName, std::initializer_list<std::pair<const char*, E>> names) {
    static_assert(std::is_enum_v<E>, "RegisterEnum needs an enumeration");
    std::vector<std::pair<std::string, int>> table;
    for (const auto& [n, v] : names) table.emplace_back(n, static_cast<int>(v));
    TypeRegistry::AddEnum(typeid(E), std::move(table), std::move(typeName));
    return true;
}

} // namespace engine
