#pragma once
// The kind of an item: decides its class, its catalogue family and its loadout slot.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tallowick::Wrenfall {

enum class ItemType : std::int32_t {
    WEAPON_MELEE,
    WEAPON_RANGED,
    GADGET,
    COSTUME_HEAD,
    COSTUME_FACE,
    COSTUME_BACK,
    COSTUME_BODY,
    COSTUME_TUBE,
    COSTUME_HAND_LEFT,
    COSTUME_HAND_RIGHT,
    COSTUME_SHOULDER_LEFT,
    COSTUME_SHOULDER_RIGHT,
    COSTUME_FEET,
    COSTUME_FULLSET,
    COSTUME_UNDEFINED,
    UTILITY_UNDEFINED,
    VEHICLE
};

// Catalogue families of the tiered item lists; kinds without one are sorted nowhere.
enum class ItemFamily { Weapons, Gadgets, Costumes, Vehicles };

std::optional<ItemFamily> FamilyOf(ItemType type);
bool IsWeaponKind(ItemType type);
// COSTUME_HEAD to COSTUME_FULLSET: the kinds that have an outfit slot.
bool IsOutfitKind(ItemType type);
bool IsUtilityKind(ItemType type);

// Member name as written in item definitions ("WEAPON_RANGED").
std::string_view ItemTypeName(ItemType type);
std::optional<ItemType> ItemTypeFromName(std::string_view name);

} // namespace Tallowick::Wrenfall
