/*
 * Puts items into a character's slots and converts a list of loadouts to and from one text.
 * Writing joins a record per loadout and appends the current number; reading splits on the same
 * separators, looks each ID up in ItemDatabase and checks the item's class against its slot.
 * Parsing errors travel as std::invalid_argument up to RestoreFromLoadoutDataString, which logs
 * them and reports failure. The item table has to be filled before that call, because the text
 * holds nothing but IDs.
 */
#include "core/items/Loadout.hpp"

#include <charconv>
#include <utility>
#include <stdexcept>

#include "core/items/CostumeItem.hpp"
#include "core/items/ItemDatabase.hpp"
#include "engine/Debug.hpp"

namespace Tallowick::Wrenfall {

namespace {

// Empty pieces are kept: "1,,2" gives three pieces and empty text gives one empty piece, so the
// result has at least one element. The pieces are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Signed 32-bit decimal, optional sign, leading zeros allowed, nothing else.
std::int32_t ParseInt32(std::string_view text, std::string_view what) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        // from_chars takes a minus sign but no plus, hence the strip above. After it "+-5" would
        // read as -5, so the digits are emptied to make the test below fail.
        if (!digits.empty() && digits.front() == '-') {
            digits = {};
        }
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check rejects trailing characters: "12x" parses as 12 but stops before the x. An
    // overflow such as 2147483648 shows up in error.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        throw std::invalid_argument(std::string(what) + " \"" + std::string(text) +
                                    "\" is not a 32-bit integer.");
    }
    return value;
}

std::shared_ptr<InventoryItem> ItemFromEntry(std::string_view entry) {
    return ItemDatabase::GetItemByID(ParseInt32(entry, "item ID"));
}

void AppendId(std::string& text, const std::shared_ptr<const InventoryItem>& item) {
    text += std::to_string(InventoryItem::TryGetItemID(item));
}

// Null means that the lookup found no item, and the slot then stays empty. An item of another
// class throws instead, which fails the whole record.
std::shared_ptr<UtilityItem> UtilityFromEntry(std::string_view entry, std::string_view slot) {
    auto item = ItemFromEntry(entry);
    if (!item) {
        return nullptr;
    }
    auto utility = std::dynamic_pointer_cast<UtilityItem>(item);
    if (!utility) {
        throw std::invalid_argument("item " + std::string(entry) + " cannot go in a " +
                                    std::string(slot) + " slot.");
    }
    return utility;
}

} // namespace

Loadout::Loadout(std::shared_ptr<Equipment> equipment_, std::shared_ptr<Outfit> outfit_,
                 std::shared_ptr<UtilityItem> defaultWeapon_)
    : equipment(equipment_ ? std::move(equipment_) : std::make_shared<Equipment>()),
      outfit(outfit_ ? std::move(outfit_) : std::make_shared<Outfit>()),
      defaultWeapon(std::move(defaultWeapon_)) {
    // The default weapon replaces whatever the passed equipment held, and the weapon slots then
    // all share the one object.
    if (defaultWeapon) {
        for (auto& slot : equipment->weapons) {
            slot = defaultWeapon;
        }
    }
}

bool Loadout::AddItem(const std::shared_ptr<InventoryItem>& item, std::int32_t position) {
    if (!item) {
        engine::Debug::LogError("Unable to add item to loadOut, item was null.");
        return false;
    }
    const auto costume = std::dynamic_pointer_cast<CostumeItem>(item);
    if (costume) {
        engine::Debug::Log("Adding a costume item.");
    } else if (std::dynamic_pointer_cast<EquippableItem>(item)) {
        engine::Debug::Log("Adding an equippable item.");
    } else {
        engine::Debug::Log("Adding an undefined item.");
    }

    if (IsWeaponKind(item->itemType)) {
        // The call to at() is the range check: a position of -1 converts to a huge index and
        // throws, just as 2 does.
        auto& slot = equipment->weapons.at(static_cast<std::size_t>(position));
        // Only a utility item fits a weapon slot; an occupied slot keeps its item.
        if (!slot) {
            slot = std::dynamic_pointer_cast<UtilityItem>(item);
        }
        return true;
    }
    // SlotFor has a case for each kind this test accepts, so its result can be dereferenced below
    // without a null check. The new costume replaces the one worn, whereas a filled weapon slot is
    // kept.
    if (IsOutfitKind(item->itemType)) {
        if (!costume) {
            engine::Debug::LogError("Only a costume item can be worn in an outfit slot.");
            return false;
        }
        *outfit->SlotFor(item->itemType) = costume;
        return true;
    }
    engine::Debug::LogError("Unknown item type.");
    return false;
}

bool Loadout::RemoveItem(ItemType itemType, std::int32_t position) {
    if (IsWeaponKind(itemType)) {
        equipment->weapons.at(static_cast<std::size_t>(position)).reset();
    } else if (auto* slot = outfit->SlotFor(itemType)) {
        slot->reset();
    }
    return true;
}

bool Loadout::HasWeapon() const {
    for (std::int32_t i = 0; i < weaponLimit; ++i) {
        if (equipment->weapons[static_cast<std::size_t>(i)]) {
            return true;
        }
    }
    return false;
}

bool Loadout::HasGadget() const {
    for (std::int32_t i = 0; i < gadgetLimit; ++i) {
        if (equipment->gadgets[static_cast<std::size_t>(i)]) {
            return true;
        }
    }
    return false;
}

// The entries carry no slot names, so position alone says where an ID belongs, and the order here
// has to match CreateFromSingleRecordString. An empty loadout gives "0,0:0,0:" followed by eleven
// zeros separated by commas, then ";".
std::string Loadout::ParseToSingleRecordString(const Loadout& loadout) {
    std::string record;
    AppendId(record, loadout.equipment->weapons[0]);
    record += ',';
    AppendId(record, loadout.equipment->weapons[1]);
    record += ':';
    AppendId(record, loadout.equipment->gadgets[0]);
    record += ',';
    AppendId(record, loadout.equipment->gadgets[1]);
    record += ':';
    bool first = true;
    for (const auto* slot : std::as_const(*loadout.outfit).Slots()) {
        if (!first) {
            record += ',';
        }
        first = false;
        AppendId(record, *slot);
    }
    record += ';';
    return record;
}

std::string Loadout::ParseAllToLoadoutDataString(const std::vector<std::shared_ptr<Loadout>>& loadouts,
                                                 std::int32_t currentLoadoutNumber) {
    std::string text;
    for (const auto& loadout : loadouts) {
        text += ParseToSingleRecordString(loadout ? *loadout : Loadout());
    }
    // Each record ends in ";", and dropping the last one keeps a reader from finding an extra
    // empty record: two loadouts with the second in use give "record;record>1". An empty list has
    // nothing to drop.
    if (!text.empty()) {
        text.pop_back();
    }
    text += '>';
    text += std::to_string(currentLoadoutNumber);
    return text;
}

std::vector<std::string> Loadout::GetArrayRecordsFromString(std::string_view rawData) {
    const auto end = rawData.find('>');
    std::vector<std::string> records;
    // Without a ">" the position is npos, and substr then takes the whole text.
    for (const auto piece : Split(rawData.substr(0, end), ';')) {
        records.emplace_back(piece);
    }
    return records;
}

std::int32_t Loadout::GetDefaultLoadoutNumberFromString(std::string_view rawData) {
    const auto pieces = Split(rawData, '>');
    if (pieces.size() < 2) {
        throw std::invalid_argument("no \">\" before the loadout number.");
    }
    return ParseInt32(pieces[1], "loadout number");
}

std::shared_ptr<Loadout> Loadout::CreateFromSingleRecordString(std::string_view stringValue) {
    auto loadout = std::make_shared<Loadout>();
    const auto groups = Split(stringValue, ':');
    // A lower bound only: further groups are ignored, and so are surplus entries in the check
    // below.
    if (groups.size() < 3) {
        throw std::invalid_argument("record \"" + std::string(stringValue) +
                                    "\" has fewer than three groups.");
    }
    const auto weapons = Split(groups[0], ',');
    const auto gadgets = Split(groups[1], ',');
    const auto outfit = Split(groups[2], ',');
    if (weapons.size() < static_cast<std::size_t>(weaponLimit) ||
        gadgets.size() < static_cast<std::size_t>(gadgetLimit) || outfit.size() < Outfit::slotCount) {
        throw std::invalid_argument("record \"" + std::string(stringValue) +
                                    "\" has too few entries.");
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(weaponLimit); ++i) {
        loadout->equipment->weapons[i] = UtilityFromEntry(weapons[i], "weapon");
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(gadgetLimit); ++i) {
        loadout->equipment->gadgets[i] = UtilityFromEntry(gadgets[i], "gadget");
    }
    // Slots gives the order the writer used, so entry 5 of the third group, counting from 0, goes
    // to feet.
    const auto slots = loadout->outfit->Slots();
    for (std::size_t i = 0; i < Outfit::slotCount; ++i) {
        auto item = ItemFromEntry(outfit[i]);
        if (!item) {
            continue;
        }
        auto costume = std::dynamic_pointer_cast<CostumeItem>(item);
        if (!costume) {
            throw std::invalid_argument("item " + std::string(outfit[i]) +
                                        " cannot go in an outfit slot.");
        }
        *slots[i] = std::move(costume);
    }
    return loadout;
}

bool Loadout::RestoreFromLoadoutDataString(std::string_view rawData, std::int32_t loadoutLimit,
                                           std::vector<std::shared_ptr<Loadout>>& loadouts,
                                           std::int32_t& currentLoadoutNumber) {
    // With no items every ID would look unknown, and the restore would report success with empty
    // loadouts.
    if (ItemDatabase::items.empty()) {
        engine::Debug::LogWarning("Loadout data not restored: the item table is empty.");
        return false;
    }
    try {
        const auto records = GetArrayRecordsFromString(rawData);
        // A negative limit counts as 0, since the cast alone would make it a huge size.
        const auto limit = static_cast<std::size_t>(loadoutLimit < 0 ? 0 : loadoutLimit);
        if (records.size() < limit) {
            throw std::invalid_argument(std::to_string(records.size()) + " records, " +
                                        std::to_string(limit) + " needed.");
        }
        std::vector<std::shared_ptr<Loadout>> restored;
        restored.reserve(limit);
        for (std::size_t i = 0; i < limit; ++i) {
            restored.push_back(CreateFromSingleRecordString(records[i]));
        }
        // Read before the first change to the caller's data, so that a bad number also leaves the
        // loadouts as they were.
        auto number = GetDefaultLoadoutNumberFromString(rawData);

        // The list grows when short but never shrinks: with a limit of 3 and five loadouts, the
        // last two stay as they are and the number may still select them.
        if (loadouts.size() < limit) {
            loadouts.resize(limit);
        }
        for (std::size_t i = 0; i < limit; ++i) {
            loadouts[i] = std::move(restored[i]);
        }
        if (number < 0 || static_cast<std::size_t>(number) >= loadouts.size()) {
            engine::Debug::LogWarning("Loadout number " + std::to_string(number) +
                                      " is out of range; using the first loadout.");
            number = 0;
        }
        currentLoadoutNumber = number;
        return true;
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("Loadout data not restored: ") + error.what());
        return false;
    }
}

} // namespace Tallowick::Wrenfall
