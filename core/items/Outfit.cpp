/*
 * Gives access to the costume slots in two ways: SlotFor finds the slot of one item kind, and
 * Slots lists them all in the order of a loadout record. Both return pointers to the members
 * themselves, which are valid only as long as the Outfit lives.
 */
#include "core/items/Outfit.hpp"

namespace Tallowick::Wrenfall {

std::shared_ptr<CostumeItem>* Outfit::SlotFor(ItemType type) {
    switch (type) {
    case ItemType::COSTUME_HEAD: return &head;
    case ItemType::COSTUME_FACE: return &face;
    case ItemType::COSTUME_BACK: return &back;
    case ItemType::COSTUME_BODY: return &body;
    case ItemType::COSTUME_TUBE: return &tube;
    case ItemType::COSTUME_HAND_LEFT: return &handLeft;
    case ItemType::COSTUME_HAND_RIGHT: return &handRight;
    case ItemType::COSTUME_SHOULDER_LEFT: return &shoulderLeft;
    case ItemType::COSTUME_SHOULDER_RIGHT: return &shoulderRight;
    case ItemType::COSTUME_FEET: return &feet;
    case ItemType::COSTUME_FULLSET: return &fullSet;
    default: return nullptr;
    }
}

// This is not the order of ItemType: body is at index 2 here, while COSTUME_BODY has the value 6.
// Reordering would move the IDs of stored loadout text to other slots.
std::array<std::shared_ptr<CostumeItem>*, Outfit::slotCount> Outfit::Slots() {
    return {&head, &face, &body, &handLeft, &shoulderLeft, &feet, &handRight, &shoulderRight, &back, &tube, &fullSet};
}

std::array<const std::shared_ptr<CostumeItem>*, Outfit::slotCount> Outfit::Slots() const {
    return {&head, &face, &body, &handLeft, &shoulderLeft, &feet, &handRight, &shoulderRight, &back, &tube, &fullSet};
}

} // namespace Tallowick::Wrenfall
