/*
 * Reads, writes and copies a single typed value, with the branch chosen at compile time from the
 * member's type. TypeBuilder wraps Read, Write and Copy in the callbacks of a registered field,
 * and KindOf gives that field its kind tag. Lists recurse into their elements, and records go back
 * through TypeRegistry to their own fields, so nested data passes through the same code. Whatever
 * depends on the surrounding operation, such as finding, naming or remapping a referenced object,
 * is asked of the context passed along.
 */
#pragma once
// How one field value is read from content, written back and copied, chosen
// from the member's C++ type: bool, integers, float, std::string, enums (by
// registered name or number), Vector2, Vector3, Quaternion (as Euler degrees),
// Color, LayerMask, Ref<GameObject>, Ref<component>, std::shared_ptr<asset>
// (an ObjectTemplate or any other asset, by content path), registered records,
// types with their own content form (OwnContentForm), and std::vector of any
// of these.

#include "engine/Color.hpp"
#include "engine/GameObject.hpp"
#include "engine/LayerMask.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"
#include "engine/content/TypeRegistry.hpp"
#include "engine/resources/Asset.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"

#include <cmath>
#include <concepts>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// These traits take a type apart at compile time. Target exists only in the matching
// specialisations, so it may be used only inside a branch that has already tested value.
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Target = T;
};

// A type that reads, writes and copies itself (a widget event's authored calls):
// static ReadContent(json, value, readContext, error) -> bool,
// WriteContent(value, writeContext) -> ContentJson, CopyContent(destination, source, copyContext).
template <typename M>
concept OwnContentForm = requires(const ContentJson& j, M& m, const M& c, FieldReadContext& r, FieldWriteContext& w,
                                  FieldCopyContext& k, std::string& e) {
    { M::ReadContent(j, m, r, e) } -> std::same_as<bool>;
    { M::WriteContent(c, w) } -> std::same_as<ContentJson>;
    // The three functions are required together: a type that offers just two of them does not
    // satisfy the concept and falls through to the later branches, normally to Record.
    M::CopyContent(m, c, k);
};

// Holds no state; its functions are static and work on the value, the JSON and the context they
// are given. A new kind of field needs a matching branch in KindOf, Read and Write, and one in
// Copy if plain assignment is not enough.
class FieldCodec {
public:
    // The order of the tests matters. bool is also an integral type, so it must come before Int,
    // and the own content form must come before Record, which accepts whatever is left. An
    // unsupported type therefore still compiles as a Record, and Read refuses it when no type is
    // registered for it.
    template <typename M>
    static constexpr FieldKind KindOf() {
        if constexpr (std::is_same_v<M, bool>) return FieldKind::Bool;
        else if constexpr (std::is_integral_v<M>) return FieldKind::Int;
        else if constexpr (std::is_floating_point_v<M>) return FieldKind::Float;
        else if constexpr (std::is_same_v<M, std::string>) return FieldKind::String;
        else if constexpr (std::is_enum_v<M>) return FieldKind::Enum;
        else if constexpr (std::is_same_v<M, Vector2>) return FieldKind::Vector2;
        else if constexpr (std::is_same_v<M, Vector3>) return FieldKind::Vector3;
        else if constexpr (std::is_same_v<M, Quaternion>) return FieldKind::Quaternion;
        else if constexpr (std::is_same_v<M, Color>) return FieldKind::Color;
        else if constexpr (std::is_same_v<M, LayerMask>) return FieldKind::LayerMask;
        else if constexpr (OwnContentForm<M>) return FieldKind::Own;
        else if constexpr (IsRef<M>::value) {
            // GameObject references are kept apart from component references because Read resolves
            // them through different context calls.
            if constexpr (std::is_same_v<typename IsRef<M>::Target, GameObject>) return FieldKind::ObjectRef;
            else return FieldKind::ComponentRef;
        } else if constexpr (IsSharedPtr<M>::value) {
            if constexpr (std::is_same_v<typename IsSharedPtr<M>::Target, ObjectTemplate>)
                return FieldKind::TemplateRef;
            else return FieldKind::AssetRef;
        } else if constexpr (IsVector<M>::value) return FieldKind::List;
        else return FieldKind::Record;
    }

    // Returns false with a message in error when the value is refused. The scalar, reference,
    // asset and list branches assign out only after the value is accepted, so a refused value
    // leaves the field as it was. Records are filled in place, and types with their own form
    // decide for themselves.
    template <typename M>
    static bool Read(const ContentJson& j, M& out, FieldReadContext& context, std::string& error) {
        if constexpr (std::is_same_v<M, bool>) {
            if (!j.is_boolean()) return Fail(error, "expected true or false");
            out = j.get<bool>();
        } else if constexpr (std::is_integral_v<M>) {
            // The limits of M bound the number before the narrowing cast: for an 8-bit unsigned
            // field 255 is read and 256 is refused instead of wrapping to 0.
            long long v = 0;
            if (!ReadWhole(j, static_cast<long long>(std::numeric_limits<M>::min()),
                           static_cast<unsigned long long>(std::numeric_limits<M>::max()), v, error))
                return false;
            out = static_cast<M>(v);
        } else if constexpr (std::is_floating_point_v<M>) {
            // Whole numbers are accepted too, so 3 and 3.0 give the same value.
            if (!j.is_number()) return Fail(error, "expected a number");
            out = static_cast<M>(j.get<double>());
        } else if constexpr (std::is_same_v<M, std::string>) {
            if (!j.is_string()) return Fail(error, "expected a text");
            out = j.get<std::string>();
        } else if constexpr (std::is_enum_v<M>) {
            int v = 0;
            if (!ReadEnum(j, typeid(M), v, error)) return false;
            out = static_cast<M>(v);
        } else if constexpr (std::is_same_v<M, Vector2>) {
            // Needs no starting values, because with both counts at 2 ReadFloats either fills both
            // entries or fails.
            float f[2];
            if (!ReadFloats(j, f, 2, 2, error)) return false;
            out = Vector2(f[0], f[1]);
        } else if constexpr (std::is_same_v<M, Vector3>) {
            // z is optional and starts at 0, so [4, 5] gives (4, 5, 0).
            float f[3] = {0, 0, 0};
            if (!ReadFloats(j, f, 2, 3, error)) return false;
            out = Vector3(f[0], f[1], f[2]);
        } else if constexpr (std::is_same_v<M, Quaternion>) {
            float f[3] = {0, 0, 0};
            if (!ReadFloats(j, f, 3, 3, error)) return false;
            out = Quaternion::Euler(f[0], f[1], f[2]);
        } else if constexpr (std::is_same_v<M, Color>) {
            return ReadColor(j, out, error);
        } else if constexpr (std::is_same_v<M, LayerMask>) {
            return ReadLayerMask(j, out, error);
        } else if constexpr (OwnContentForm<M>) {
            return M::ReadContent(j, out, context, error);
        } else if constexpr (IsRef<M>::value) {
            using T = typename IsRef<M>::Target;
            // Null is a valid value that clears the reference, unlike a reference that resolves to
            // nothing, which is an error. Write produces null for an empty reference, so the two
            // agree.
            if (j.is_null()) {
                out.Reset();
                return true;
            }
            if constexpr (std::is_same_v<T, GameObject>) {
                GameObject* target = context.ResolveObject(j);
                if (!target) return Fail(error, "unknown reference " + j.dump());
                out = Ref<GameObject>(target);
            } else {
                // The context does not know T, so the type test is handed over as a function
                // pointer. With an object id it lets the context pick the first component that
                // fits the field.
                Component* c = context.ResolveComponent(j, &IsComponentOf<T>);
                if (!c) return Fail(error, "no " + std::string("component of the field's type at ") + j.dump());
                out = Ref<T>(dynamic_cast<T*>(c));
            }
        } else if constexpr (IsSharedPtr<M>::value) {
            using T = typename IsSharedPtr<M>::Target;
            if (j.is_null()) {
                out.reset();
                return true;
            }
            if (!j.is_string()) return Fail(error, "expected a content path");
            // The path is looked up as an asset of type T, and a failed lookup leaves the field's
            // present asset in place.
            auto asset = Resources::Load<T>(j.get<std::string>());
            if (!asset) return Fail(error, "asset \"" + j.get<std::string>() + "\" not loaded");
            out = std::move(asset);
        } else if constexpr (IsVector<M>::value) {
            if (!j.is_array()) return Fail(error, "expected a list");
            // Elements are collected in a local list and moved into out at the end, so one bad
            // element rejects the whole list and the field keeps its old contents.
            M list;
            list.reserve(j.size());
            for (const auto& element : j) {
                // A fresh element for each step also suits std::vector<bool>, whose packed bits
                // cannot be bound to the bool& that Read takes.
                typename M::value_type v{};
                if (!Read(element, v, context, error)) {
                    // The size of the list so far equals the index of the failing element, since
                    // each accepted one was appended. Nested lists stack their prefixes, as in
                    // "list element 2: list element 0: expected a number".
                    error = "list element " + std::to_string(list.size()) + ": " + error;
                    return false;
                }
                list.push_back(std::move(v));
            }
            out = std::move(list);
        } else {
            // The record is found by its exact C++ type, and its address goes on untyped, so the
            // registered type must be M itself for the field callbacks to cast it back correctly.
            const TypeInfo* type = TypeRegistry::Find(std::type_index(typeid(M)));
            if (!type) return Fail(error, "record type is not registered");
            if (!j.is_object()) return Fail(error, "expected an object of " + type->name + " fields");
            TypeRegistry::ReadFields(*type, &out, j, context);
        }
        return true;
    }

    // Produces forms that Read accepts: vectors and colours become number lists, enums a name or
    // number, and empty references null.
    template <typename M>
    static ContentJson Write(const M& v, FieldWriteContext& context) {
        if constexpr (std::is_same_v<M, bool> || std::is_integral_v<M> || std::is_same_v<M, std::string>) {
            return ContentJson(v);
        } else if constexpr (std::is_floating_point_v<M>) {
            return ContentJson(static_cast<double>(v));
        } else if constexpr (std::is_enum_v<M>) {
            return WriteEnum(typeid(M), static_cast<int>(v));
        } else if constexpr (std::is_same_v<M, Vector2>) {
            return ContentJson::array({v.x, v.y});
        } else if constexpr (std::is_same_v<M, Vector3>) {
            return ContentJson::array({v.x, v.y, v.z});
        } else if constexpr (std::is_same_v<M, Quaternion>) {
            // Written as the three Euler angles that Read passes to Quaternion::Euler, so the
            // stored x, y, z and w do not appear in content.
            Vector3 e = v.EulerAngles();
            return ContentJson::array({e.x, e.y, e.z});
        } else if constexpr (std::is_same_v<M, Color>) {
            return ContentJson::array({v.r, v.g, v.b, v.a});
        } else if constexpr (std::is_same_v<M, LayerMask>) {
            // Written as the mask number, so the content does not depend on layer names.
            return ContentJson(v.value);
        } else if constexpr (OwnContentForm<M>) {
            return M::WriteContent(v, context);
        } else if constexpr (IsRef<M>::value) {
            return v.Get() ? context.Name(v.Get()) : ContentJson();
        } else if constexpr (IsSharedPtr<M>::value) {
            return v ? ContentJson(v->path) : ContentJson();
        } else if constexpr (IsVector<M>::value) {
            // Starts as an array explicitly, because a default ContentJson is null and an empty
            // list would then be written as null, which Read refuses for a list.
            ContentJson list = ContentJson::array();
            for (const auto& element : v) list.push_back(Write(element, context));
            return list;
        } else {
            const TypeInfo* type = TypeRegistry::Find(std::type_index(typeid(M)));
            if (!type) return ContentJson();
            return TypeRegistry::WriteFields(*type, &v, context, false);
        }
    }

    // References into the copied tree are moved to the copy; everything else is copied as is.
    template <typename M>
    static void Copy(M& destination, const M& source, FieldCopyContext& context) {
        // Own forms come first because they may hold references that a plain assignment would
        // leave pointing into the original tree.
        if constexpr (OwnContentForm<M>) {
            M::CopyContent(destination, source, context);
        } else if constexpr (IsRef<M>::value) {
            using T = typename IsRef<M>::Target;
            // The context maps plain Object pointers, so the result is cast back to T. With the
            // map used by Instantiate, a target inside the copied tree becomes its copy, while an
            // outside target or null stays the same.
            Object* mapped = context.Map(source.Get());
            destination = Ref<T>(dynamic_cast<T*>(mapped));
        } else if constexpr (std::is_same_v<M, std::vector<bool>>) {
            destination = source; // packed bits: no element references to copy through
        } else if constexpr (IsVector<M>::value) {
            // Resized first, so elements are overwritten in place and surplus ones dropped:
            // copying 2 elements over 5 leaves 2. Going through Copy for each element is what
            // remaps references held in lists.
            destination.resize(source.size());
            for (size_t i = 0; i < source.size(); ++i) Copy(destination[i], source[i], context);
        } else if constexpr (KindOf<M>() == FieldKind::Record) {
            // The assignment carries over every member, including those not registered as fields.
            // CopyFields then goes over the registered ones again to remap their references, so
            // the two steps must stay in this order.
            destination = source;
            if (const TypeInfo* type = TypeRegistry::Find(std::type_index(typeid(M))))
                TypeRegistry::CopyFields(*type, &destination, &source, context);
        } else {
            // Assets end up here as well, so the copy shares the original's asset instead of
            // duplicating it.
            destination = source;
        }
    }

private:
    template <typename T>
    static bool IsComponentOf(const Component& c) {
        if constexpr (std::is_same_v<T, Component>) {
            return true;
        } else {
            return dynamic_cast<const T*>(&c) != nullptr;
        }
    }
    // Always returns false, so a reader can set the message and leave in one return statement.
    static bool Fail(std::string& error, std::string text) {
        error = std::move(text);
        return false;
    }
    // Whole numbers in [min, max] (64-bit unsigned fields are limited to the signed range).
    static bool ReadWhole(const ContentJson& j, long long min, unsigned long long max, long long& out,
                          std::string& error);
    // out needs room for maxCount floats. maxCount must not exceed 3, because the object form has
    // names for x, y and z alone. A failure may leave some entries already written.
    static bool ReadFloats(const ContentJson& j, float* out, size_t minCount, size_t maxCount, std::string& error);
    static bool ReadColor(const ContentJson& j, Color& out, std::string& error);
    static bool ReadLayerMask(const ContentJson& j, LayerMask& out, std::string& error);
    // type selects the table of registered names; without one, numbers are still accepted but any
    // name is refused.
    static bool ReadEnum(const ContentJson& j, std::type_index type, int& out, std::string& error);
    static ContentJson WriteEnum(std::type_index type, int value);
};

} // namespace engine
