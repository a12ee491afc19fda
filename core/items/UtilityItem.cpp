/*
 * Resets an item type that is not a utility kind and logs a reminder when the prefab reference is
 * empty.
 */
#include "core/items/UtilityItem.hpp"

#include "engine/Debug.hpp"

namespace Tallowick::Wrenfall {

void UtilityItem::OnValidate() {
    if (!IsUtilityKind(itemType)) {
        itemType = ItemType::UTILITY_UNDEFINED;
    }
    if (prefab.empty()) {
        engine::Debug::Log("Utility item must have a prefab reference. A costume set reference is optional.");
    }
}

} // namespace Tallowick::Wrenfall
