// Item definition files and stored loadout text on arbitrary bytes, with a
// small filled item table. Both readers either refuse the input with a log
// line or give a result; a restore that succeeds writes text that restores to
// the same loadouts, and one that fails leaves the inventory as it was.

#include "fuzz/FuzzScratchFolder.hpp"
#include "core/items/CostumeItem.hpp"
#include "core/items/ItemDatabase.hpp"
#include "core/items/ItemDefinitionLoader.hpp"
#include "core/items/Loadout.hpp"
#include "core/items/UtilityItem.hpp"
#include "engine/Debug.hpp"
#include "engine/prefs/DataFolder.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace Tallowick::Wrenfall;

namespace {

// Makes an item of the concrete type T and hands it out as a base pointer; the name follows the
// ID, so 7 gives "Item7".
template <typename T>
std::shared_ptr<InventoryItem> Item(std::int32_t id, ItemType type) {
    auto item = std::make_shared<T>();
    item->ID = id;
    item->itemType = type;
    item->name = "Item" + std::to_string(id);
    return item;
}

// Loadout's restore and write functions can take this file-local type only as a template argument,
// so its members must keep the names those functions use.
struct Inventory {
    std::vector<std::shared_ptr<Loadout>> loadouts;
    std::int32_t loadoutLimit = 3;
    std::int32_t currentLoadoutNumber = 0;
};

// Flattens loadouts into one list of item IDs, for each loadout weapons, then gadgets, then outfit
// slots, so two inventories compare by content instead of by pointer.
std::vector<std::int32_t> Ids(const std::vector<std::shared_ptr<Loadout>>& loadouts) {
    std::vector<std::int32_t> ids;
    for (const auto& loadout : loadouts) {
        // A null loadout counts as a default one. The conditional yields a temporary either way,
        // and binding it to the reference keeps it alive for the loop body.
        const Loadout& l = loadout ? *loadout : Loadout();
        for (const auto& w : l.equipment->weapons) ids.push_back(InventoryItem::TryGetItemID(w));
        for (const auto& g : l.equipment->gadgets) ids.push_back(InventoryItem::TryGetItemID(g));
        for (const auto* slot : std::as_const(*l.outfit).Slots()) ids.push_back(InventoryItem::TryGetItemID(*slot));
    }
    return ids;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        engine::Debug::SetEchoToStderr(false);
        // An empty content folder: costume set paths in the input find nothing.
        engine::DataFolder::SetContentPath(FuzzScratchFolder());
        ItemDefinitionLoader::Register();
        ItemDatabase::Clear();
        ItemDatabase::Initialise({Item<UtilityItem>(1, ItemType::WEAPON_RANGED),
                                  Item<UtilityItem>(7, ItemType::WEAPON_RANGED),
                                  Item<UtilityItem>(12, ItemType::WEAPON_MELEE),
                                  Item<UtilityItem>(45, ItemType::GADGET),
                                  Item<CostumeItem>(101, ItemType::COSTUME_FULLSET),
                                  Item<CostumeItem>(130, ItemType::COSTUME_HEAD)});
        return true;
    }();
    (void)once;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto definition = nlohmann::json::parse(text, nullptr, false);
    // Text that isn't JSON skips only this reader; the loadout readers below get it all the same.
    if (!definition.is_discarded()) {
        (void)ItemDefinitionLoader::FromJson(definition, "Fuzz");
    }

    // Each record must give a loadout or throw std::invalid_argument. A null result traps, and
    // another exception type escapes and ends the run.
    for (const auto& record : Loadout::GetArrayRecordsFromString(text)) {
        try {
            if (!Loadout::CreateFromSingleRecordString(record)) __builtin_trap();
        } catch (const std::invalid_argument&) {
        }
    }
    try {
        (void)Loadout::GetDefaultLoadoutNumberFromString(text);
    } catch (const std::invalid_argument&) {
    }

    Inventory inventory;
    // Starts with a null loadout selected: index 1 differs from the default 0, so a failed restore
    // that reset it would be noticed.
    inventory.loadouts = {std::make_shared<Loadout>(), nullptr};
    inventory.currentLoadoutNumber = 1;
    const auto before = inventory.loadouts;
    if (!Loadout::RestoreFromLoadoutDataString(inventory, text)) {
        // Vectors of shared pointers compare by address, so the very same objects must still be
        // there in the same order.
        if (inventory.loadouts != before || inventory.currentLoadoutNumber != 1) __builtin_trap();
        return 0;
    }
    // Also rules out a successful restore with no loadouts, since index 0 is already outside a
    // list of size 0.
    if (inventory.currentLoadoutNumber < 0 ||
        static_cast<std::size_t>(inventory.currentLoadoutNumber) >= inventory.loadouts.size())
        __builtin_trap();
    const std::string stored = Loadout::ParseAllToLoadoutDataString(inventory);
    Inventory again;
    if (!Loadout::RestoreFromLoadoutDataString(again, stored)) __builtin_trap();
    if (Ids(again.loadouts) != Ids(inventory.loadouts) || again.currentLoadoutNumber != inventory.currentLoadoutNumber)
        __builtin_trap();
    return 0;
}
