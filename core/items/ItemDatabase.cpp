/*
 * Fills and reads the shared item table. The three Initialise overloads chain: the first supplies
 * the content root, the second loads the definitions, and the third checks IDs and stores the
 * items. All of them respect one flag, which Clear resets.
 */
#include "core/items/ItemDatabase.hpp"

#include <string>

#include "core/items/ItemDefinitionLoader.hpp"
#include "engine/Debug.hpp"
#include "engine/resources/Resources.hpp"

namespace Tallowick::Wrenfall {

void ItemDatabase::Initialise() {
    Initialise(engine::Resources::Root());
}

void ItemDatabase::Initialise(const std::filesystem::path& contentRoot) {
    // Checked here as well as in the overload below, so a repeated call does not load all the
    // definitions again.
    if (initialised) {
        return;
    }
    ItemDefinitionLoader::Register();
    std::vector<std::shared_ptr<InventoryItem>> definitions;
    for (auto& asset : engine::Resources::LoadAllFrom(contentRoot, "Items", typeid(InventoryItem),
                                                      &engine::Resources::IsA<InventoryItem>,
                                                      "ItemDatabase.Initialise")) {
        // The static cast makes no check of its own; it relies on the IsA<InventoryItem> filter
        // passed above.
        definitions.push_back(std::static_pointer_cast<InventoryItem>(std::move(asset)));
    }
    Initialise(definitions);
}

void ItemDatabase::Initialise(const std::vector<std::shared_ptr<InventoryItem>>& definitions) {
    if (initialised) {
        return;
    }
    for (const auto& item : definitions) {
        if (!item) {
            continue;
        }
        if (item->ID == 0) {
            // 0 is what an empty slot writes; such an item would fill every empty slot on reading.
            engine::Debug::LogError("Item \"" + item->name + "\" skipped: ID 0 marks an empty slot.");
            continue;
        }
        // emplace leaves an existing entry alone and returns it: IDs 5, 5, 0 and 7 give two items,
        // the first 5 and the 7.
        const auto [existing, added] = items.emplace(item->ID, item);
        if (!added) {
            // Keep the first so one bad definition cannot leave the table unfillable.
            engine::Debug::LogError("Duplicate item ID " + std::to_string(item->ID) + ": \"" + item->name +
                                    "\" skipped, \"" + existing->second->name + "\" kept.");
        }
    }
    // Set even when the list was empty, so filling the table afterwards needs Clear first.
    initialised = true;
    engine::Debug::Log("Item database initialised with " + std::to_string(items.size()) + " items.");
}

std::shared_ptr<InventoryItem> ItemDatabase::GetItemByID(std::int32_t ID) {
    // Uses find because operator[] would add a null entry for an unknown ID.
    const auto found = items.find(ID);
    return found == items.end() ? nullptr : found->second;
}

void ItemDatabase::Clear() {
    items.clear();
    initialised = false;
}

} // namespace Tallowick::Wrenfall
