#pragma once
// The twelve tiered item lists shared by the catalogue (every item of the item
// bundle) and the player's unlocked items: per tier 1 to 3, one list of
// costumes, weapons, gadgets and vehicles.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/items/InventoryItem.hpp"

namespace Tallowick::Wrenfall {

class TieredItemLists {
public:
    using ItemList = std::vector<std::shared_ptr<InventoryItem>>;
    using TierLists = std::array<ItemList*, 3>;

    ItemList tier1costumes;
    ItemList tier1weapons;
    ItemList tier1gadgets;
    ItemList tier1vehicles;
    ItemList tier2costumes;
    ItemList tier2weapons;
    ItemList tier2gadgets;
    ItemList tier2vehicles;
    ItemList tier3costumes;
    ItemList tier3weapons;
    ItemList tier3gadgets;
    ItemList tier3vehicles;

    // The family's lists for tiers 1, 2 and 3.
    TierLists ListsOf(ItemFamily family);

    // tierLists[tier - 1]; null for a tier outside 1 to 3.
    static ItemList* GetTierList(std::int32_t tier, const TierLists& tierLists);

    // The list for the item's family and tier; null when its kind has no family or its tier no list.
    ItemList* SelectAppropriateList(const std::shared_ptr<InventoryItem>& item);

    // Appends each item to its family's list for its tier, duplicates and all.
    // An item of a kind without a family is skipped; a tier outside 1 to 3 logs "Out of range".
    void SortItems(const std::vector<std::shared_ptr<InventoryItem>>& items);

    // Appends the item to its list unless it is there already.
    void UnlockItem(const std::shared_ptr<InventoryItem>& itemToUnlock);
};

} // namespace Tallowick::Wrenfall
