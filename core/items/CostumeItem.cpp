/*
 * Pulls a utility kind back to COSTUME_UNDEFINED and only logs a missing costume set, without
 * rejecting the item.
 */
#include "core/items/CostumeItem.hpp"

#include "engine/Debug.hpp"

namespace Tallowick::Wrenfall {

void CostumeItem::OnValidate() {
    if (IsUtilityKind(itemType)) {
        itemType = ItemType::COSTUME_UNDEFINED;
    }
    if (!costumeSet) {
        engine::Debug::Log("Costume item must have a costume set reference.");
    }
}

} // namespace Tallowick::Wrenfall
