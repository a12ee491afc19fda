#pragma once
// What field readers, writers and copiers need from the operation around them:
// resolving references written in content, mapping references during a copy,
// and naming referenced objects when writing.

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;
class GameObject;
class Component;

using ContentJson = nlohmann::ordered_json;

class FieldReadContext {
public:
    virtual ~FieldReadContext() = default;
    // The object a reference value names; null when it names none.
    virtual GameObject* ResolveObject(const ContentJson& reference) = 0;
    // The component a reference value names: a component id, or an object id whose
    // first component passing `accepts` is taken.
    virtual Component* ResolveComponent(const ContentJson& reference, bool (*accepts)(const Component&)) = 0;
    // Where the value being read came from, for log lines ("Player2D/PlayerController.speed").
    virtual std::string Where() const = 0;
    // Runs `check` once the objects being built have had their Awake/OnEnable (what they
    // register there is known then); at once where no objects are being built.
    virtual void AfterConstruction(std::function<void()> check) { check(); }
};

class FieldCopyContext {
public:
    virtual ~FieldCopyContext() = default;
    // The copy of an object inside the copied tree; the object itself when it is outside.
    virtual Object* Map(Object* original) = 0;
};

class FieldWriteContext {
public:
    virtual ~FieldWriteContext() = default;
    // The reference value that names the object; null when it cannot be named.
    virtual ContentJson Name(const Object* target) = 0;
};

} // namespace engine
