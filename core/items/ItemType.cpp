/*
 * Classifies item kinds and converts them to and from the names used in item definitions. The name
 * lookups rely on the enumerators running from 0 without gaps, in the same order as the name
 * table.
 */
#include "core/items/ItemType.hpp"

#include <array>

namespace Tallowick::Wrenfall {

namespace {
// Indexed by the enumerator's value, so a kind added to or moved within ItemType needs the same
// change here; entry 2 is GADGET.
constexpr std::array<std::string_view, 17> kNames = {
    "WEAPON_MELEE",        "WEAPON_RANGED",         "GADGET",
    "COSTUME_HEAD",        "COSTUME_FACE",          "COSTUME_BACK",
    "COSTUME_BODY",        "COSTUME_TUBE",          "COSTUME_HAND_LEFT",
    "COSTUME_HAND_RIGHT",  "COSTUME_SHOULDER_LEFT", "COSTUME_SHOULDER_RIGHT",
    "COSTUME_FEET",        "COSTUME_FULLSET",       "COSTUME_UNDEFINED",
    "UTILITY_UNDEFINED",   "VEHICLE"};
} // namespace

std::optional<ItemFamily> FamilyOf(ItemType type) {
    switch (type) {
    case ItemType::WEAPON_MELEE:
    case ItemType::WEAPON_RANGED:
        return ItemFamily::Weapons;
    case ItemType::GADGET:
        return ItemFamily::Gadgets;
    case ItemType::COSTUME_HEAD:
    case ItemType::COSTUME_FACE:
    case ItemType::COSTUME_BACK:
    case ItemType::COSTUME_FEET:
        return ItemFamily::Costumes;
    case ItemType::VEHICLE:
        return ItemFamily::Vehicles;
    // Body, tube, hand, shoulder and full-set costumes end here, along with the two undefined
    // kinds.
    default:
        return std::nullopt;
    }
}

bool IsWeaponKind(ItemType type) {
    return type == ItemType::WEAPON_MELEE || type == ItemType::WEAPON_RANGED;
}

bool IsOutfitKind(ItemType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= static_cast<std::int32_t>(ItemType::COSTUME_HEAD) &&
           value <= static_cast<std::int32_t>(ItemType::COSTUME_FULLSET);
}

bool IsUtilityKind(ItemType type) {
    return IsWeaponKind(type) || type == ItemType::GADGET || type == ItemType::VEHICLE;
}

std::string_view ItemTypeName(ItemType type) {
    // A negative value becomes a huge unsigned index, so the one comparison below covers both ends
    // of the range.
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

std::optional<ItemType> ItemTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<ItemType>(i);
        }
    }
    return std::nullopt;
}

} // namespace Tallowick::Wrenfall
