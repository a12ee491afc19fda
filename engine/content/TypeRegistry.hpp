#pragma once
// The field registry: every component, data asset and nested record type
// registers once its name, how to create it and its fields. The same table
// loads content, copies objects (Instantiate) and writes the fields marked
// for the save file.
//
// In the type's .cpp:
//   namespace {
//   const auto registration = engine::Register<PlayerController>("PlayerController")
//       .Base<BaseWrenfallCharacter>()
//       .Field("moveSpeed", &PlayerController::moveSpeed)
//       .Field("health", &PlayerController::health, engine::Saved);
//   }
// Enumerations read by name register their names once:
//   const auto sceneTypes = engine::RegisterEnum<SceneType>({{"MENU", SceneType::MENU}, ...});

#include "engine/content/FieldContext.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class ScriptableObject;

enum class FieldKind {
    Bool, Int, Float, String, Enum, Vector2, Vector3, Quaternion, Color, LayerMask,
    ObjectRef, ComponentRef, TemplateRef, AssetRef, Record, List,
    // A type with its own content form (FieldCodec's OwnContentForm), e.g. a widget event.
    Own
};

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    // Part of the save file.
    bool saved = false;
    // Each works on a pointer to the type that declared the field.
    std::function<bool(void* owner, const ContentJson& value, FieldReadContext& context, std::string& error)> read;
    std::function<ContentJson(const void* owner, FieldWriteContext& context)> write;
    std::function<void(void* destination, const void* source, FieldCopyContext& context)> copy;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    // Fields of the base type come first; `toBase` converts a pointer to this type into one to the base.
    std::optional<std::type_index> base;
    void* (*toBase)(void*) = nullptr;
    std::vector<FieldInfo> fields;
    // Components: adds one to an object. Data assets: makes one. Records have neither.
    std::function<Component*(GameObject&)> addComponent;
    void* (*fromComponent)(Component*) = nullptr;
    std::function<std::shared_ptr<ScriptableObject>()> createAsset;
    void* (*fromAsset)(ScriptableObject*) = nullptr;
};

struct SavedFlag {};
inline constexpr SavedFlag Saved{};

class TypeRegistry {
public:
    // Registering a name again replaces the earlier entry.
    static TypeInfo& Add(std::string name, std::type_index type);
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    // The registered type of a live component (its exact class).
    static const TypeInfo* Of(const Component& component);

    // Calls `visit(field, owner)` for each field of the type and its bases, base fields first,
    // with `owner` converted to the declaring type.
    static void ForEachField(const TypeInfo& type, void* object,
                             const std::function<void(const FieldInfo&, void*)>& visit);
    static const FieldInfo* FindField(const TypeInfo& type, std::string_view name, void* object, void** owner);

    // Reads a JSON object of field values into an object of the type. Unknown
    // fields and bad values are logged (one line each) and skipped.
    static void ReadFields(const TypeInfo& type, void* object, const ContentJson& values, FieldReadContext& context);
    static void CopyFields(const TypeInfo& type, void* destination, const void* source, FieldCopyContext& context);
    // The values of the fields, or only of those marked Saved.
    static ContentJson WriteFields(const TypeInfo& type, const void* object, FieldWriteContext& context,
                                   bool savedOnly);

    static void AddEnum(std::type_index type, std::vector<std::pair<std::string, int>> names);
    static const std::vector<std::pair<std::string, int>>* EnumNames(std::type_index type);
};

} // namespace engine
