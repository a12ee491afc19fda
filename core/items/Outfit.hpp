#pragma once
// The eleven costume slots one character wears, in the order the loadout
// data text writes them.

#include <array>
#include <memory>

#include "core/items/CostumeItem.hpp"

namespace Tallowick::Wrenfall {

class Outfit {
public:
    static constexpr std::size_t slotCount = 11;

    std::shared_ptr<CostumeItem> head;
    std::shared_ptr<CostumeItem> face;
    std::shared_ptr<CostumeItem> body;
    std::shared_ptr<CostumeItem> handLeft;
    std::shared_ptr<CostumeItem> shoulderLeft;
    std::shared_ptr<CostumeItem> feet;
    std::shared_ptr<CostumeItem> handRight;
    std::shared_ptr<CostumeItem> shoulderRight;
    std::shared_ptr<CostumeItem> back;
    std::shared_ptr<CostumeItem> tube;
    std::shared_ptr<CostumeItem> fullSet;

    // The slot of a kind from COSTUME_HEAD to COSTUME_FULLSET; null for any other kind.
    std::shared_ptr<CostumeItem>* SlotFor(ItemType type);

    // Every slot in text order.
    std::array<std::shared_ptr<CostumeItem>*, slotCount> Slots();
    std::array<const std::shared_ptr<CostumeItem>*, slotCount> Slots() const;
};

} // namespace Tallowick::Wrenfall
