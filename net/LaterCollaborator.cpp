/*
 * Looks up a live component by type name and runs a named operation on it; a missing component and
 * one that does not run the operation end alike, in a log line and false.
 */
#include "net/LaterCollaborator.hpp"

#include <string>

#include "core/player/ComponentLookup.hpp"
#include "engine/Debug.hpp"

namespace Tallowick::Wrenfall {

bool LaterCollaborator::Call(std::string_view typeName, std::string_view operation,
                             const engine::OperationArgument& argument) {
    engine::Component* component = ComponentLookup::FindInWorld(typeName);
    if (component && component->CallOperation(operation, argument)) return true;
    engine::Debug::Log("No " + std::string(typeName) + " to " + std::string(operation) + "; skipped");
    return false;
}

} // namespace Tallowick::Wrenfall
