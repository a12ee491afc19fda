/*
 * Keeps tables of type descriptions and uses them to read, copy and write objects through untyped
 * pointers. Registrations fill the tables; later calls find a type by name or by type_index and
 * follow its base link through the same index. At each step up, toBase converts the object
 * pointer, so a field's functions get a pointer to the class that declared them. Reading is driven
 * by the JSON keys, while copying and writing follow the field lists, base first.
 */
#include "engine/content/TypeRegistry.hpp"

#include "engine/Component.hpp"
#include "engine/Debug.hpp"

#include <map>
#include <memory>

namespace engine {

namespace {

// byName owns the entries and byType borrows pointers to them, so the two must change together.
struct Tables {
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
    std::map<std::type_index, TypeInfo*> byType;
    std::map<std::type_index, std::vector<std::pair<std::string, int>>> enums;
};

// Built on the first call, so registrations that run during static initialisation find the tables
// ready whatever order their source files start in.
Tables& TheTables() {
    static Tables tables;
    return tables;
}

// Reading one field: nested values (records, lists, widget calls) are placed at "<where>.<field>".
class FieldScope : public FieldReadContext {
public:
    FieldScope(FieldReadContext& outer, const std::string& field) : outer_(outer), field_(field) {}
    GameObject* ResolveObject(const ContentJson& reference) override { return outer_.ResolveObject(reference); }
    Component* ResolveComponent(const ContentJson& reference, bool (*accepts)(const Component&)) override {
        return outer_.ResolveComponent(reference, accepts);
    }
    std::string Where() const override { return outer_.Where() + "." + field_; }
    void AfterConstruction(std::function<void()> check) override { outer_.AfterConstruction(std::move(check)); }

private:
    // Both members are references, so a scope must not outlive the ReadFields step that made it,
    // and a deferred check must not hold on to it.
    FieldReadContext& outer_;
    const std::string& field_;
};

} // namespace

TypeInfo& TypeRegistry::Add(std::string name, std::type_index type) {
    Tables& t = TheTables();
    auto& slot = t.byName[name];
    // Must come before the slot is refilled: destroying the old entry first would leave byType
    // with a dangling pointer. References to the old entry end here too.
    if (slot) t.byType.erase(slot->type);
    slot = std::make_unique<TypeInfo>();
    slot->name = std::move(name);
    slot->type = type;
    t.byType[type] = slot.get();
    return *slot;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    Tables& t = TheTables();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    Tables& t = TheTables();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

// An unregistered class gives null even if its base is registered.
const TypeInfo* TypeRegistry::Of(const Component& component) { return Find(std::type_index(typeid(component))); }

void TypeRegistry::ForEachField(const TypeInfo& type, void* object,
                                const std::function<void(const FieldInfo&, void*)>& visit) {
    if (type.base && type.toBase)
        if (const TypeInfo* base = Find(*type.base)) ForEachField(*base, type.toBase(object), visit);
    for (const FieldInfo& f : type.fields) visit(f, object);
}

const FieldInfo* TypeRegistry::FindField(const TypeInfo& type, std::string_view name, void* object, void** owner) {
    // Own fields are searched before the base's, so a derived field hides a base field of the same
    // name. The owner is written only on a match.
    for (const FieldInfo& f : type.fields)
        if (f.name == name) {
            *owner = object;
            return &f;
        }
    if (type.base && type.toBase)
        if (const TypeInfo* base = Find(*type.base)) return FindField(*base, name, type.toBase(object), owner);
    return nullptr;
}

void TypeRegistry::ReadFields(const TypeInfo& type, void* object, const ContentJson& values,
                              FieldReadContext& context) {
    for (const auto& [key, value] : values.items()) {
        void* owner = nullptr;
        const FieldInfo* field = FindField(type, key, object, &owner);
        if (!field) {
            Debug::LogWarning("Content: unknown field \"" + key + "\" of " + type.name + " at " + context.Where() +
                              " skipped");
            continue;
        }
        std::string error;
        // Only nested reads see the longer path; the warning below adds the key itself.
        FieldScope scope(context, key);
        if (!field->read(owner, value, scope, error))
            Debug::LogWarning("Content: field \"" + key + "\" of " + type.name + " at " + context.Where() +
                              " skipped: " + error);
    }
}

void TypeRegistry::CopyFields(const TypeInfo& type, void* destination, const void* source,
                              FieldCopyContext& context) {
    // The const_cast is needed because toBase takes a mutable pointer; the source still reaches
    // copy as const.
    if (type.base && type.toBase)
        if (const TypeInfo* base = Find(*type.base))
            CopyFields(*base, type.toBase(destination), type.toBase(const_cast<void*>(source)), context);
    for (const FieldInfo& f : type.fields) f.copy(destination, source, context);
}

ContentJson TypeRegistry::WriteFields(const TypeInfo& type, const void* object, FieldWriteContext& context,
                                      bool savedOnly) {
    ContentJson out = ContentJson::object();
    ForEachField(type, const_cast<void*>(object), [&](const FieldInfo& f, void* owner) {
        // Base fields are visited first, so for a repeated name the derived value is the one kept.
        if (!savedOnly || f.saved) out[f.name] = f.write(owner, context);
    });
    return out;
}

void TypeRegistry::AddEnum(std::type_index type, std::vector<std::pair<std::string, int>> names) {
    TheTables().enums[type] = std::move(names);
}

const std::vector<std::pair<std::string, int>>* TypeRegistry::EnumNames(std::type_index type) {
    Tables& t = TheTables();
    // The pointer returned stays valid while other enums are added, since map nodes do not move.
    auto it = t.enums.find(type);
    return it == t.enums.end() ? nullptr : &it->second;
}

} // namespace engine
