#pragma once
// Reads item definitions for engine::Resources and asset bundles. A definition
// is a data asset file {"asset": "UtilityItem" | "CostumeItem", "fields": {...}}
// with the costume set inline under "costumeSet" or named there by the content
// path of a CostumeSet data asset. A file that does not describe
// an item is logged and skipped.

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/items/InventoryItem.hpp"

namespace Tallowick::Wrenfall {

class ItemDefinitionLoader {
public:
    // Makes Resources load InventoryItem assets through LoadFile, and UtilityItem and
    // CostumeItem assets as those same definitions. Idempotent.
    static void Register();

    static std::shared_ptr<engine::Asset> LoadFile(const std::filesystem::path& file);

    // One definition; `name` names the definition in log lines. Null (and a log line) when invalid.
    static std::shared_ptr<InventoryItem> FromJson(const nlohmann::json& definition, const std::string& name);
};

} // namespace Tallowick::Wrenfall
