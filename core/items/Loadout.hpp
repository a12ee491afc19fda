#pragma once
// What one character carries and wears, and the loadout data text: every
// loadout of an inventory plus the number of the one in use, as stored under
// the player record's "LOADOUT" key.
//
// Text: record(";"record)*">"number, record = w,w":"g,g":"o,o,o,o,o,o,o,o,o,o,o
// with each entry the decimal item ID of the slot (0 for an empty slot).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/Equipment.hpp"
#include "core/items/InventoryItem.hpp"
#include "core/items/Outfit.hpp"
#include "core/items/UtilityItem.hpp"

namespace Tallowick::Wrenfall {

class Loadout {
public:
    enum class SlotType : std::int32_t { EQUIPMENT_WEAPON, EQUIPMENT_GADGET, OUTFIT };

    std::shared_ptr<Equipment> equipment;
    std::shared_ptr<Outfit> outfit;
    std::shared_ptr<UtilityItem> defaultWeapon;
    static constexpr std::int32_t weaponLimit = Equipment::weaponLimit;
    static constexpr std::int32_t gadgetLimit = Equipment::gadgetLimit;
    static constexpr std::int32_t extraLimit = Equipment::extraLimit;

    // Missing parts are made empty; a default weapon fills every weapon slot.
    explicit Loadout(std::shared_ptr<Equipment> equipment = nullptr, std::shared_ptr<Outfit> outfit = nullptr,
                     std::shared_ptr<UtilityItem> defaultWeapon = nullptr);

    // `position` is the weapon slot (0 or 1; std::out_of_range otherwise) and
    // is ignored for costume kinds.
    bool AddItem(const std::shared_ptr<InventoryItem>& item, std::int32_t position);
    bool RemoveItem(ItemType itemType, std::int32_t position);

    bool HasWeapon() const;
    bool HasGadget() const;

    // One record followed by ";".
    static std::string ParseToSingleRecordString(const Loadout& loadout);
    // The whole text; a null entry writes an empty record.
    static std::string ParseAllToLoadoutDataString(const std::vector<std::shared_ptr<Loadout>>& loadouts,
                                                   std::int32_t currentLoadoutNumber);
    // Reads only `loadouts` and `currentLoadoutNumber` of the inventory.
    template <typename Inventory>
    static std::string ParseAllToLoadoutDataString(const Inventory& inventory) {
        return ParseAllToLoadoutDataString(inventory.loadouts, inventory.currentLoadoutNumber);
    }

    // The record texts before the first ">", empty pieces included. Never fails.
    static std::vector<std::string> GetArrayRecordsFromString(std::string_view rawData);
    // The number after ">"; std::invalid_argument when there is none or it is no 32-bit integer.
    static std::int32_t GetDefaultLoadoutNumberFromString(std::string_view rawData);
    // A new loadout from one record; std::invalid_argument on a malformed record
    // or an ID whose item is of the wrong class for its slot. Unknown IDs leave the slot empty.
    static std::shared_ptr<Loadout> CreateFromSingleRecordString(std::string_view stringValue);

    // The restore step as a whole: builds the first `loadoutLimit` loadouts and
    // the number in use, and changes `loadouts` and `currentLoadoutNumber` only
    // when everything read. Returns false (and logs) when nothing was restored;
    // the caller then must not upload the inventory's loadouts, which would
    // overwrite the stored ones. An empty item table restores nothing, and a
    // number outside the loadouts falls back to the first loadout.
    static bool RestoreFromLoadoutDataString(std::string_view rawData, std::int32_t loadoutLimit,
                                             std::vector<std::shared_ptr<Loadout>>& loadouts,
                                             std::int32_t& currentLoadoutNumber);
    template <typename Inventory>
    static bool RestoreFromLoadoutDataString(Inventory& inventory, std::string_view rawData) {
        return RestoreFromLoadoutDataString(rawData, inventory.loadoutLimit, inventory.loadouts,
                                            inventory.currentLoadoutNumber);
    }
};

} // namespace Tallowick::Wrenfall
