/*
 * Sorts items into twelve lists by two steps: the item type gives a family, then the tier picks
 * one of that family's three lists. SortItems fills the lists in bulk and keeps duplicates, while
 * UnlockItem adds single items and refuses repeats.
 */
#include "core/items/TieredItemLists.hpp"

#include <algorithm>
#include <string>

#include "engine/Debug.hpp"

namespace Tallowick::Wrenfall {

// The pointers refer to this object's own members, so they must not outlive it or be kept across a
// copy. Index 0 is tier 1.
TieredItemLists::TierLists TieredItemLists::ListsOf(ItemFamily family) {
    switch (family) {
    case ItemFamily::Costumes: return {&tier1costumes, &tier2costumes, &tier3costumes};
    case ItemFamily::Weapons: return {&tier1weapons, &tier2weapons, &tier3weapons};
    case ItemFamily::Gadgets: return {&tier1gadgets, &tier2gadgets, &tier3gadgets};
    case ItemFamily::Vehicles: return {&tier1vehicles, &tier2vehicles, &tier3vehicles};
    }
    // Three null pointers, so a family value outside the enum gives a null list for any tier.
    return {};
}

TieredItemLists::ItemList* TieredItemLists::GetTierList(std::int32_t tier, const TierLists& tierLists) {
    // Tiers below 1 have no list either: they would index before the first one.
    if (tier < 1 || tier > static_cast<std::int32_t>(tierLists.size())) {
        return nullptr;
    }
    return tierLists[static_cast<std::size_t>(tier - 1)];
}

TieredItemLists::ItemList* TieredItemLists::SelectAppropriateList(const std::shared_ptr<InventoryItem>& item) {
    if (!item) {
        return nullptr;
    }
    const auto family = FamilyOf(item->itemType);
    if (!family) {
        return nullptr;
    }
    return GetTierList(item->tier, ListsOf(*family));
}

void TieredItemLists::SortItems(const std::vector<std::shared_ptr<InventoryItem>>& items) {
    for (const auto& item : items) {
        if (!item) {
            continue;
        }
        const auto family = FamilyOf(item->itemType);
        if (!family) {
            continue;
        }
        // SelectAppropriateList would return null for a missing family and a bad tier alike;
        // looking them up separately lets only the bad tier be logged.
        auto* list = GetTierList(item->tier, ListsOf(*family));
        if (!list) {
            engine::Debug::LogError("Out of range");
            continue;
        }
        list->push_back(item);
    }
}

void TieredItemLists::UnlockItem(const std::shared_ptr<InventoryItem>& itemToUnlock) {
    auto* list = SelectAppropriateList(itemToUnlock);
    if (!list) {
        if (itemToUnlock) {
            engine::Debug::LogWarning("Item \"" + itemToUnlock->name + "\" has no unlock list for its kind and tier.");
        }
        return;
    }
    // Compares the shared pointers, not the contents: two separate objects with the same name are
    // both kept.
    if (std::find(list->begin(), list->end(), itemToUnlock) == list->end()) {
        list->push_back(itemToUnlock);
    }
}

} // namespace Tallowick::Wrenfall
