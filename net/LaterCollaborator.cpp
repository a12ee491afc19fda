#include "net/LaterCollaborator.hpp"

#include <string>

#include "account/ClientUserDataManager.hpp"
#include "core/player/ComponentLookup.hpp"
#include "engine/Debug.hpp"
#include "engine/content/TypeRegistry.hpp"

namespace Tallowick::Wrenfall {

bool LaterCollaborator::Call(std::string_view typeName, std::string_view operation,
                             const engine::OperationArgument& argument) {
    engine::Component* component = ComponentLookup::FindInWorld(typeName);
    if (component && component->CallOperation(operation, argument)) return true;
    engine::Debug::Log("No " + std::string(typeName) + " to " + std::string(operation) + "; skipped");
    return false;
}

bool LaterCollaborator::IsRunningLocally() {
    // Seam: ClientUserDataManager's MultiplayerRunningEnv, read directly once the match coordinator exists.
    ClientUserDataManager* record = ClientUserDataManager::Instance();
    engine::Component* setting = record ? record->GetMultiplayerRunningEnv() : nullptr;
    if (!setting) return true;
    const engine::TypeInfo* type = engine::TypeRegistry::Of(*setting);
    if (!type || !type->fromComponent) return true;
    void* owner = nullptr;
    const engine::FieldInfo* field =
        engine::TypeRegistry::FindField(*type, "isRunningLocally", type->fromComponent(setting), &owner);
    if (!field) return true;
    struct NoNames : engine::FieldWriteContext {
        engine::ContentJson Name(const engine::Object*) override { return nullptr; }
    } context;
    const engine::ContentJson value = field->write(owner, context);
    return !value.is_boolean() || value.get<bool>();
}

} // namespace Tallowick::Wrenfall
