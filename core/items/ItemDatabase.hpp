#pragma once
// The process-wide table from item ID to item definition. It is filled once at
// start-up, before any stored loadout is read back: an empty table would read
// every stored loadout as empty.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "core/items/InventoryItem.hpp"

namespace Tallowick::Wrenfall {

class ItemDatabase {
public:
    static inline std::map<std::int32_t, std::shared_ptr<InventoryItem>> items;
    static inline bool initialised = false;

    // Fills the table from every definition under the resource folder "Items/".
    // Later calls return at once.
    static void Initialise();
    // The same from another content folder (the one "Items/" lives in).
    static void Initialise(const std::filesystem::path& contentRoot);
    // The same from definitions already loaded.
    static void Initialise(const std::vector<std::shared_ptr<InventoryItem>>& definitions);

    static std::shared_ptr<InventoryItem> GetItemByID(std::int32_t ID);

    // Forgets every item, so a test or a content reload can fill the table again.
    static void Clear();
};

} // namespace Tallowick::Wrenfall
