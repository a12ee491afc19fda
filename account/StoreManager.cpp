/*
 * Keeps the store's own tiered lists of what can be bought and moves bought items to the player.
 * Start fills the lists from the catalogue, sharing the items rather than copying them. The
 * purchase methods for each family all end in Purchase, which unlocks the item and takes it off
 * the store's list, leaving the catalogue's list as it is.
 */
#include "account/StoreManager.hpp"

#include <string>

#include "core/items/ItemManager.hpp"
#include "core/items/PlayerItemsManager.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<StoreManager>("StoreManager");

constexpr ItemFamily families[] = {ItemFamily::Costumes, ItemFamily::Weapons, ItemFamily::Gadgets,
                                   ItemFamily::Vehicles};
} // namespace

void StoreManager::Awake() {
    // The first instance stays. A later one destroys its own object and returns before it can
    // replace the shared pointer.
    if (Instance && Instance.Get() != this) {
        Destroy(gameObject);
        return;
    }
    Instance = this;
}

void StoreManager::Start() { ImportItemsFromManager(); }

void StoreManager::ImportItemsFromManager() {
    ItemManager* catalogue = ItemManager::Instance.Get();
    if (!catalogue) {
        engine::Debug::LogWarning("No ItemManager: the store has nothing to sell");
        return;
    }
    for (ItemFamily family : families) {
        const TierLists mine = ListsOf(family);
        const TierLists theirs = catalogue->ListsOf(family);
        // Each tier is replaced, not added to, so a second import makes no duplicates, but it
        // brings back bought items that the catalogue still calls purchasable.
        for (std::size_t tier = 0; tier < mine.size(); ++tier) *mine[tier] = FilterList(*theirs[tier]);
    }
}

TieredItemLists::ItemList StoreManager::FilterList(const ItemList& inputList) {
    ItemList purchasable;
    for (const auto& item : inputList) {
        // Dropping null entries here lets Purchase use an item without a check. Indexes count the
        // filtered list: if the first of three items is not purchasable, the second gets index 0.
        if (item && item->IsPurchasable()) purchasable.push_back(item);
    }
    return purchasable;
}

void StoreManager::PurchaseFrom(ItemFamily family, std::int32_t tier, std::int32_t indexToPurchase) {
    // Purchase takes the index before the tier, the reverse of this method. Both are the same
    // integer type, so the compiler would not notice a swap.
    Purchase(indexToPurchase, tier, ListsOf(family));
}

void StoreManager::PurchaseCostume(std::int32_t tier, std::int32_t index) {
    PurchaseFrom(ItemFamily::Costumes, tier, index);
}
void StoreManager::PurchaseWeapon(std::int32_t tier, std::int32_t index) {
    PurchaseFrom(ItemFamily::Weapons, tier, index);
}
void StoreManager::PurchaseGadget(std::int32_t tier, std::int32_t index) {
    PurchaseFrom(ItemFamily::Gadgets, tier, index);
}
void StoreManager::PurchaseVehicle(std::int32_t tier, std::int32_t index) {
    PurchaseFrom(ItemFamily::Vehicles, tier, index);
}

bool StoreManager::Purchase(std::int32_t indexToPurchase, std::int32_t tier, const TierLists& tierLists) {
    ItemList* list = GetTierList(tier, tierLists);
    // The sign is tested before the cast below, which would turn -1 into a huge unsigned number.
    if (!list || indexToPurchase < 0) {
        engine::Debug::LogError("The store has no item " + std::to_string(indexToPurchase) + " in tier " +
                                std::to_string(tier));
        return false;
    }
    const auto index = static_cast<std::size_t>(indexToPurchase);
    // An index past the end is refused without a log line, unlike a negative one or a missing
    // tier.
    if (index >= list->size()) return false;
    PlayerItemsManager* player = PlayerItemsManager::Instance.Get();
    if (!player) {
        engine::Debug::LogError("No PlayerItemsManager to unlock the bought item for; nothing bought");
        return false;
    }
    // A copy of the shared pointer, so the item stays alive independently of its place in the
    // list.
    const std::shared_ptr<InventoryItem> item = (*list)[index];
    player->UnlockItem(item);
    engine::Debug::Log(item->name + " bought for " + std::to_string(item->value));
    // Later items move down by one: after index 1 is bought, the item that was at 2 is at 1, so
    // indexes held elsewhere must be refreshed.
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

} // namespace Tallowick::Wrenfall
