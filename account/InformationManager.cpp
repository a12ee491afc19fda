/*
 * Turns the saved fields of a set of components into typed JSON and puts them back. The
 * constructor walks the type registry and copies the values into _savedFields; ToJson and FromJson
 * convert that list to and from text; LoadComponents writes it into live components. Type names
 * tie the stages together: TypeNameOf names a field's type on saving, the binder checks the names
 * on reading, and LoadComponent compares the stored name with the field's present one before
 * assigning. A malformed record throws in FromJson, while a field that does not fit on loading is
 * warned about and skipped.
 */
#include "account/InformationManager.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/Component.hpp"
#include "engine/Debug.hpp"
#include "engine/content/TypeRegistry.hpp"

namespace Tallowick::Wrenfall {

namespace {

using engine::ContentJson;

struct BaseType {
    std::type_index type;
    const char* name;
};

// The C++ types of the save file's base types (64-bit integers have two spellings).
const std::vector<BaseType>& BaseTypes() {
    // These names are compared with stored ones, so renaming one makes fields saved under the old
    // name fail to load.
    static const std::vector<BaseType> types = {
        {typeid(std::string), "string"},  {typeid(bool), "bool"},          {typeid(std::uint8_t), "uint8"},
        {typeid(std::int8_t), "int8"},    {typeid(char), "char"},          {typeid(double), "float64"},
        {typeid(float), "float32"},       {typeid(std::int32_t), "int32"}, {typeid(std::uint32_t), "uint32"},
        {typeid(long), "int64"},          {typeid(long long), "int64"},    {typeid(std::int16_t), "int16"},
        {typeid(std::uint16_t), "uint16"}};
    return types;
}

// Types for which ConvertToType lets a JSON integer through. A char counts as a whole number too,
// so it is expected as a number and not as a text.
bool IsWholeNumberType(const std::string& name) {
    static const std::vector<std::string> names = {"int8",  "uint8",  "int16", "uint16",
                                                   "int32", "uint32", "int64", "char"};
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsFloatType(const std::string& name) { return name == "float32" || name == "float64"; }

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string Qualified(const std::string& name, const char* module) { return name + ", " + module; }

// The element carries its own module inside the double brackets: for a ComponentField the result
// is "List`1[[InformationManager+ComponentField, Wrenfall]], std".
std::string ListOf(const char* elementTypeName) {
    return Qualified(std::string(InformationManager::ListTypeName) + "[[" +
                         Qualified(elementTypeName, InformationManager::GameModule) + "]]",
                     InformationManager::BaseModule);
}

// The type the JSON reader gives a stored value, as the save file names it.
std::string ValueTypeName(const ContentJson& value) {
    if (value.is_boolean()) return "bool";
    // JSON keeps no width, so an int32 of 5 comes back as "int64". A number above
    // 9223372036854775807 is named "uint64", which is not among the base types here, so it can be
    // loaded only through a conversion.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
        return "uint64";
    }
    if (value.is_number_integer()) return "int64";
    if (value.is_number_float()) return "float64";
    if (value.is_string()) return "string";
    if (value.is_object() && value.contains("$type") && value["$type"].is_string()) {
        if (auto type = SaveTypeName::Parse(value["$type"].get<std::string>())) return type->FullName();
    }
    return value.type_name();
}

// A record value without its "$type", as the field registry reads it.
ContentJson Plain(const ContentJson& value) {
    if (!value.is_object()) return value;
    ContentJson plain = ContentJson::object();
    for (const auto& [key, member] : value.items()) {
        if (key != "$type") plain[key] = member;
    }
    return plain;
}

// Refs are not stored: writing names a live target `true` and an empty one null.
class PresenceContext : public engine::FieldWriteContext {
public:
    // Lets the constructor tell an empty reference, which it skips silently, from a set one, which
    // it warns about.
    ContentJson Name(const engine::Object* target) override { return target ? ContentJson(true) : ContentJson(); }
};

class SaveReadContext : public engine::FieldReadContext {
public:
    explicit SaveReadContext(std::string where) : where_(std::move(where)) {}
    engine::GameObject* ResolveObject(const ContentJson&) override { return nullptr; }
    engine::Component* ResolveComponent(const ContentJson&, bool (*)(const engine::Component&)) override {
        return nullptr;
    }
    std::string Where() const override { return where_; }

private:
    std::string where_;
};

// Returns a reference into the object, so the caller must keep that object alive while it uses the
// result.
const ContentJson& Member(const ContentJson& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) throw std::runtime_error(std::string("missing \"") + key + "\"");
    return object[key];
}

std::string Text(const ContentJson& object, const char* key) {
    const ContentJson& value = Member(object, key);
    if (!value.is_string()) throw std::runtime_error(std::string("\"") + key + "\" is not a text");
    return value.get<std::string>();
}

SaveTypeName Bind(const std::string& text, const InformationManager::InformationBinder& binder) {
    const std::optional<SaveTypeName> parsed = SaveTypeName::Parse(text);
    if (!parsed) throw std::runtime_error("\"" + text + "\" is not a qualified type name");
    std::optional<SaveTypeName> bound = binder.BindToType(parsed->module, parsed->FullName());
    if (!bound) throw std::runtime_error("the type " + text + " is not accepted");
    return *bound;
}

// An exact match is wanted: an accepted type in the wrong place still throws, and so does a list
// where a single object belongs.
void ExpectType(const ContentJson& object, const char* typeName, const InformationManager::InformationBinder& binder) {
    const SaveTypeName type = Bind(Text(object, "$type"), binder);
    if (type.name != typeName || !type.arguments.empty()) {
        throw std::runtime_error("found " + type.FullName() + " where " + typeName + " belongs");
    }
}

// Checks the list type and its element type before giving out the elements; the items' own types
// are left to the caller, which runs ExpectType on each.
const ContentJson& ListValues(const ContentJson& list, const char* elementTypeName,
                              const InformationManager::InformationBinder& binder) {
    const SaveTypeName type = Bind(Text(list, "$type"), binder);
    if (type.name != InformationManager::ListTypeName || type.arguments.size() != 1 ||
        type.arguments[0].name != elementTypeName) {
        throw std::runtime_error("found " + type.FullName() + " where a list of " + elementTypeName + " belongs");
    }
    const ContentJson& values = Member(list, "$values");
    if (!values.is_array()) throw std::runtime_error("\"$values\" is not a list");
    return values;
}

} // namespace

// The record's own type names must be here for Resolves to know them, as it otherwise looks only
// in the type and enum registries.
const std::vector<std::string>& InformationManager::InformationBinder::ValidTypes() {
    static const std::vector<std::string> types = {RecordTypeName,
                                                   "Guid",
                                                   ComponentFieldsTypeName,
                                                   ComponentFieldTypeName,
                                                   "string",
                                                   "bool",
                                                   "uint8",
                                                   "int8",
                                                   "char",
                                                   "decimal",
                                                   "float64",
                                                   "float32",
                                                   "int32",
                                                   "uint32",
                                                   "int64",
                                                   "int16",
                                                   "uint16"};
    return types;
}

const std::vector<std::string>& InformationManager::InformationBinder::ValidAssemblies() {
    static const std::vector<std::string> modules = {GameModule, BaseModule};
    return modules;
}

// Tells whether the name stands for a known type at all; which module may supply it is
// isValidType's part. A name with arguments must be a list of one element type, and that element
// is resolved the same way.
bool InformationManager::InformationBinder::Resolves(const SaveTypeName& type) {
    if (!type.arguments.empty()) {
        return type.name == ListTypeName && type.arguments.size() == 1 && Resolves(type.arguments[0]);
    }
    return Contains(ValidTypes(), type.name) || engine::TypeRegistry::Find(type.name) ||
           engine::TypeRegistry::FindEnum(type.name);
}

// A base name passes with any module, another name only with an accepted one. With arguments, each
// argument is judged by its own module; in BindToType, Resolves has already limited the outer name
// to the list type.
bool InformationManager::InformationBinder::isValidType(const SaveTypeName& type,
                                                        const std::string& assemblyName) const {
    if (!type.arguments.empty()) {
        return std::all_of(type.arguments.begin(), type.arguments.end(), [this](const SaveTypeName& argument) {
            return Contains(ValidAssemblies(), argument.module) && isValidType(argument, argument.module);
        });
    }
    return Contains(ValidTypes(), type.name) || Contains(ValidAssemblies(), assemblyName);
}

std::optional<SaveTypeName> InformationManager::InformationBinder::BindToType(const std::string& assemblyName,
                                                                              const std::string& typeName) const {
    const std::string qualified = typeName + ", " + assemblyName;
    std::optional<SaveTypeName> type = SaveTypeName::Parse(qualified);
    // Both tests are needed: a registered component in module "Wrenfall" passes them, while an
    // unknown name fails Resolves even with an accepted module.
    if (type && Resolves(*type) && isValidType(*type, assemblyName)) return type;
    engine::Debug::LogWarning("The type " + qualified +
                              " could not be deserialised: it is not a base type, not in the game's own code module "
                              "or the base library module, or not part of the named module");
    return std::nullopt;
}

InformationManager::InformationBinder InformationManager::GetBinder() { return InformationBinder(); }

std::string InformationManager::TypeNameOf(std::type_index type) {
    for (const BaseType& base : BaseTypes()) {
        if (base.type == type) return Qualified(base.name, BaseModule);
    }
    if (const std::string* name = engine::TypeRegistry::EnumTypeName(type)) return Qualified(*name, GameModule);
    // A registered type with none of these four hooks is treated as a plain record; any one of
    // them marks a component or asset, which gets no name.
    if (const engine::TypeInfo* info = engine::TypeRegistry::Find(type);
        info && !info->addComponent && !info->fromComponent && !info->createAsset && !info->fromAsset) {
        return Qualified(info->name, GameModule);
    }
    return {};
}

InformationManager::InformationManager(platform::Guid guid) : _guid(guid) {}

InformationManager::InformationManager(platform::Guid guid, const std::vector<engine::Component*>& components)
    : _guid(guid) {
    for (engine::Component* component : components) {
        const engine::TypeInfo* type = engine::TypeRegistry::Of(*component);
        // Unregistered types and types without fromComponent are left out, so _savedFields can be
        // shorter than the list of components given.
        if (!type || !type->fromComponent) continue;
        ComponentFields entry;
        entry.componentType = Qualified(type->name, GameModule);
        engine::TypeRegistry::ForEachField(
            *type, type->fromComponent(component), [&entry](const engine::FieldInfo& field, void* owner) {
                // Each return in this callback drops just the one field; the component's entry is
                // still added, even with no fields.
                if (!field.saved) return;
                PresenceContext presence;
                const bool reference =
                    field.kind == engine::FieldKind::ObjectRef || field.kind == engine::FieldKind::ComponentRef;
                const bool asset =
                    field.kind == engine::FieldKind::TemplateRef || field.kind == engine::FieldKind::AssetRef;
                if (reference || asset) {
                    // An empty reference holds nothing to store.
                    if (field.write(owner, presence).is_null()) return;
                    engine::Debug::LogWarning("Unable to save " + field.name +
                                              (reference ? " as it is a component" : " as it is an asset"));
                    return;
                }
                const std::string typeName = TypeNameOf(field.valueType);
                if (typeName.empty()) {
                    engine::Debug::LogWarning("Unable to save " + field.name +
                                              " as the save file has no form for its type");
                    return;
                }
                ContentJson value = field.write(owner, presence);
                // The type goes into the value itself, because ValueTypeName and FromJson look for
                // "$type" inside an object.
                if (field.kind == engine::FieldKind::Record) {
                    ContentJson typed = {{"$type", typeName}};
                    for (const auto& [key, member] : value.items()) typed[key] = member;
                    value = std::move(typed);
                }
                entry.fields.push_back({field.name, std::move(value), typeName});
            });
        _savedFields.push_back(std::move(entry));
    }
}

// Builds the text from the inside out: fields, then component entries, then the record. The arrays
// are moved into place once full; _savedFields stays as it is.
std::string InformationManager::ToJson() const {
    ContentJson components = ContentJson::array();
    for (const ComponentFields& entry : _savedFields) {
        ContentJson fields = ContentJson::array();
        for (const ComponentField& field : entry.fields) {
            ContentJson item;
            item["$type"] = Qualified(ComponentFieldTypeName, GameModule);
            item["field"] = field.field;
            item["value"] = field.value;
            // A plain JSON value cannot carry its type, so the name is stored beside it; an int32
            // and an int16 would otherwise look alike.
            item["type"] = field.type;
            fields.push_back(std::move(item));
        }
        ContentJson item;
        item["$type"] = Qualified(ComponentFieldsTypeName, GameModule);
        item["fields"] = {{"$type", ListOf(ComponentFieldTypeName)}, {"$values", std::move(fields)}};
        item["componentType"] = entry.componentType;
        components.push_back(std::move(item));
    }
    ContentJson record;
    record["$type"] = Qualified(RecordTypeName, GameModule);
    record["_savedFields"] = {{"$type", ListOf(ComponentFieldsTypeName)}, {"$values", std::move(components)}};
    record["_guid"] = _guid.ToString();
    return record.dump(2);
}

// Checks from the outside in and returns only a complete record: the first misfit throws and the
// partly filled result is dropped. No component is touched here, so a bad text changes nothing
// live.
InformationManager InformationManager::FromJson(std::string_view text, const InformationBinder& binder) {
    ContentJson record;
    try {
        record = ContentJson::parse(text);
    } catch (const ContentJson::exception& e) {
        throw std::runtime_error(e.what());
    }
    ExpectType(record, RecordTypeName, binder);
    const std::optional<platform::Guid> guid = platform::Guid::Parse(Text(record, "_guid"));
    if (!guid) throw std::runtime_error("\"_guid\" is not a GUID");
    InformationManager result(*guid);
    for (const ContentJson& item : ListValues(Member(record, "_savedFields"), ComponentFieldsTypeName, binder)) {
        ExpectType(item, ComponentFieldsTypeName, binder);
        ComponentFields entry;
        const std::string componentType = Text(item, "componentType");
        // Binding accepts base types and records too, so the name must also belong to a type with
        // fromComponent.
        const engine::TypeInfo* type = engine::TypeRegistry::Find(Bind(componentType, binder).name);
        if (!type || !type->fromComponent) throw std::runtime_error(componentType + " is not a component type");
        entry.componentType = componentType;
        for (const ContentJson& fieldItem : ListValues(Member(item, "fields"), ComponentFieldTypeName, binder)) {
            ExpectType(fieldItem, ComponentFieldTypeName, binder);
            ComponentField field;
            field.field = Text(fieldItem, "field");
            field.value = Member(fieldItem, "value");
            field.type = Text(fieldItem, "type");
            Bind(field.type, binder);
            // An object value must name an accepted type as well. Whether that type fits the field
            // is settled in LoadComponent, where the live field is known.
            if (field.value.is_object()) Bind(Text(field.value, "$type"), binder);
            entry.fields.push_back(std::move(field));
        }
        result._savedFields.push_back(std::move(entry));
    }
    return result;
}

void InformationManager::LoadComponents(const std::vector<engine::Component*>& components) const {
    // Stops two components of one type from sharing an entry. With entries A, B, A, the first A
    // component takes entry 0 and the second takes entry 2; a third finds none and keeps its
    // present values.
    std::vector<bool> taken(_savedFields.size(), false);
    for (engine::Component* component : components) {
        const engine::TypeInfo* type = engine::TypeRegistry::Of(*component);
        if (!type) continue;
        for (std::size_t i = 0; i < _savedFields.size(); ++i) {
            const std::optional<SaveTypeName> stored = SaveTypeName::Parse(_savedFields[i].componentType);
            if (taken[i] || !stored || stored->name != type->name) continue;
            LoadComponent(*component, _savedFields[i]);
            taken[i] = true;
            break;
        }
    }
}

// Expects fieldsSaved to belong to the component's own type, which LoadComponents has matched by
// name. Each field stands alone: a mismatch is reported and the rest still load.
void InformationManager::LoadComponent(engine::Component& component, const ComponentFields& fieldsSaved) const {
    const engine::TypeInfo* type = engine::TypeRegistry::Of(component);
    void* object = type->fromComponent(&component);
    for (const ComponentField& saved : fieldsSaved.fields) {
        const std::string valueType = ValueTypeName(saved.value);
        auto mismatch = [&] {
            engine::Debug::LogWarning(saved.field + " could not be loaded as the type (" + saved.type +
                                      ") and the value type (" + valueType +
                                      ") do not match and a valid conversion does not exist");
        };
        void* owner = nullptr;
        const engine::FieldInfo* field = engine::TypeRegistry::FindField(*type, saved.field, object, &owner);
        const std::optional<SaveTypeName> entryType = SaveTypeName::Parse(saved.type);
        // A field the type no longer has, or whose type changed, cannot take the value.
        if (!field || !entryType) {
            mismatch();
            continue;
        }
        const std::optional<SaveTypeName> fieldType = SaveTypeName::Parse(TypeNameOf(field->valueType));
        // Compared with the field's type as it is now: a field saved as int32 and since changed to
        // int64 is refused, even though the number would fit.
        if (!fieldType || fieldType->FullName() != entryType->FullName()) {
            mismatch();
            continue;
        }
        std::optional<ContentJson> value;
        // A bool, text, int64, float64 or record already reads as its stored type. An int32 of 5
        // reads as "int64", misses this test and reaches ConvertToType; an enum member's name
        // reads as "string" and goes to ConvertEnumToType.
        if (valueType == entryType->FullName())
            value = Plain(saved.value);
        else if (field->kind == engine::FieldKind::Enum)
            value = ConvertEnumToType(saved.value, field->valueType);
        else
            value = ConvertToType(saved.value, *entryType);
        SaveReadContext context("save.dat/" + type->name + "." + saved.field);
        std::string error;
        // The test of value comes first because read takes its content. A value the registry
        // refuses gives the same warning as a missing conversion.
        if (!value || !field->read(owner, *value, context, error)) mismatch();
    }
}

// A whole number is taken for a float field, but 2.5 is refused for an int32 rather than rounded.
// Text is never turned into a number.
std::optional<ContentJson> InformationManager::ConvertToType(const ContentJson& value, const SaveTypeName& type) {
    // The field registry checks the range when it assigns.
    if (IsWholeNumberType(type.name) && value.is_number_integer()) return value;
    if (IsFloatType(type.name) && value.is_number()) return value;
    return std::nullopt;
}

// Takes an enum only as the text of a member name that still exists: a number is refused, and so
// is a renamed member in an old file. The text itself is handed on for the registry to read.
std::optional<ContentJson> InformationManager::ConvertEnumToType(const ContentJson& value, std::type_index type) {
    const auto* names = engine::TypeRegistry::EnumNames(type);
    if (!names || !value.is_string()) return std::nullopt;
    const std::string text = value.get<std::string>();
    const bool member =
        std::any_of(names->begin(), names->end(), [&](const auto& entry) { return entry.first == text; });
    return member ? std::optional<ContentJson>(value) : std::nullopt;
}

} // namespace Tallowick::Wrenfall
