#pragma once
// One record of the save file: the GUID of a saved object and, per saveable
// component (one with a field registered with SaveAttribute), the component's
// type and its annotated fields as (name, value, value type). Written as an
// indented JSON object with "$type" on every object and list; read back
// through the type check of InformationBinder, which resolves a stored type
// name only to the save file's base types or a type of the field registry.

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "account/SaveTypeName.hpp"
#include "engine/content/FieldContext.hpp"
#include "platform/crypto/Guid.hpp"

namespace engine {
class Component;
}

namespace Tallowick::Wrenfall {

class InformationManager {
public:
    // The two modules a stored type may name: the game's code and the base library.
    static constexpr const char* GameModule = "Wrenfall";
    static constexpr const char* BaseModule = "std";
    static constexpr const char* RecordTypeName = "InformationManager";
    static constexpr const char* ComponentFieldsTypeName = "InformationManager+ComponentFields";
    static constexpr const char* ComponentFieldTypeName = "InformationManager+ComponentField";
    static constexpr const char* ListTypeName = "List`1";

    struct ComponentField {
        std::string field;
        // A JSON number, text or boolean; an object with its own "$type" for a registered record.
        engine::ContentJson value;
        // Qualified name of the value's type.
        std::string type;
    };

    struct ComponentFields {
        std::vector<ComponentField> fields;
        // Qualified name of the component's registered type.
        std::string componentType;
    };

    class InformationBinder {
    public:
        // The 17 types accepted from any module.
        static const std::vector<std::string>& ValidTypes();
        static const std::vector<std::string>& ValidAssemblies();

        // The type "{typeName}, {assemblyName}" when it resolves and passes
        // isValidType; otherwise nothing, after a warning.
        std::optional<SaveTypeName> BindToType(const std::string& assemblyName, const std::string& typeName) const;
        bool isValidType(const SaveTypeName& type, const std::string& assemblyName) const;

    private:
        static bool Resolves(const SaveTypeName& type);
    };

    explicit InformationManager(platform::Guid guid);
    // One entry per component, with its annotated fields that hold a value.
    InformationManager(platform::Guid guid, const std::vector<engine::Component*>& components);

    const platform::Guid& GetGuid() const { return _guid; }
    // Each component takes the first entry of its type not yet taken, in stored order.
    void LoadComponents(const std::vector<engine::Component*>& components) const;
    static InformationBinder GetBinder();

    std::string ToJson() const;
    // Throws std::runtime_error with the reason when the text does not fit the
    // record layout or names a type the binder rejects.
    static InformationManager FromJson(std::string_view text, const InformationBinder& binder);

    // The qualified name the save file gives a field's C++ type; empty for a
    // type it has no form for.
    static std::string TypeNameOf(std::type_index type);

    std::vector<ComponentFields> _savedFields;
    platform::Guid _guid;

private:
    void LoadComponent(engine::Component& component, const ComponentFields& fieldsSaved) const;
    // The stored value as the entry's type, when a conversion exists.
    static std::optional<engine::ContentJson> ConvertToType(const engine::ContentJson& value, const SaveTypeName& type);
    static std::optional<engine::ContentJson> ConvertEnumToType(const engine::ContentJson& value, std::type_index type);
};

} // namespace Tallowick::Wrenfall
