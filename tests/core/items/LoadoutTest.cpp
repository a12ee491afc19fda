/*
 * Checks how a loadout places, keeps and clears items in its weapon, gadget and outfit slots, and
 * how an item corrects its own kind during validation. Items come from the fixture with an ID and
 * a kind, go in through AddItem() or straight into a slot, and are compared by pointer afterwards.
 * A captured log tells one refusal from another, since the return value alone does not say why a
 * slot was left as it was.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/items/Loadout.hpp"
#include "engine/Debug.hpp"
#include "ItemFixture.hpp"

namespace Tallowick::Wrenfall {
namespace {

using testing::MakeItem;

TEST(LoadoutTest, ConstructionFillsWeaponSlotsWithTheDefaultWeapon) {
    auto weapon = MakeItem<UtilityItem>(3, ItemType::WEAPON_RANGED);
    // With null equipment and outfit the constructor has to create its own, because the checks
    // below dereference the equipment at once.
    const Loadout fresh(nullptr, nullptr, weapon);
    EXPECT_EQ(fresh.equipment->weapons[0], weapon);
    EXPECT_EQ(fresh.equipment->weapons[1], weapon);
    EXPECT_EQ(fresh.equipment->gadgets[0], nullptr);
    EXPECT_EQ(fresh.equipment->extra[0], nullptr);
    EXPECT_TRUE(fresh.HasWeapon());
    EXPECT_FALSE(fresh.HasGadget());

    auto given = std::make_shared<Equipment>();
    auto outfit = std::make_shared<Outfit>();
    // Containers passed in are kept, not copied, so filling the weapon slots writes into the
    // caller's own equipment: given->weapons[1] changes too.
    const Loadout shared(given, outfit, weapon);
    EXPECT_EQ(shared.equipment, given);
    EXPECT_EQ(shared.outfit, outfit);
    EXPECT_EQ(given->weapons[1], weapon);

    const Loadout empty;
    EXPECT_FALSE(empty.HasWeapon());
    EXPECT_EQ(empty.defaultWeapon, nullptr);
}

TEST(LoadoutTest, AddItemByKind) {
    Loadout loadout;
    auto weapon = MakeItem<UtilityItem>(3, ItemType::WEAPON_RANGED);
    auto other = MakeItem<UtilityItem>(4, ItemType::WEAPON_MELEE);
    auto gadget = MakeItem<UtilityItem>(5, ItemType::GADGET);
    auto hat = MakeItem<CostumeItem>(6, ItemType::COSTUME_HEAD);
    auto hat2 = MakeItem<CostumeItem>(7, ItemType::COSTUME_HEAD);
    auto tube = MakeItem<CostumeItem>(8, ItemType::COSTUME_TUBE);

    engine::LogCapture capture;
    EXPECT_TRUE(loadout.AddItem(weapon, 1));
    EXPECT_EQ(loadout.equipment->weapons[1], weapon);
    EXPECT_TRUE(capture.Contains("Adding an equippable item."));

    // An occupied weapon slot keeps its item and still reports success.
    EXPECT_TRUE(loadout.AddItem(other, 1));
    EXPECT_EQ(loadout.equipment->weapons[1], weapon);

    // Costume slots are overwritten; the position is ignored.
    EXPECT_TRUE(loadout.AddItem(hat, 7));
    EXPECT_TRUE(loadout.AddItem(hat2, 0));
    EXPECT_EQ(loadout.outfit->head, hat2);
    EXPECT_TRUE(loadout.AddItem(tube, 0));
    EXPECT_EQ(loadout.outfit->tube, tube);
    EXPECT_TRUE(capture.Contains("Adding a costume item."));

    capture.Clear();
    // AddItem() has no branch that places a gadget. A test that needs one in a slot writes to
    // gadgets directly, as RemoveItemByKind does.
    EXPECT_FALSE(loadout.AddItem(gadget, 0));
    EXPECT_EQ(loadout.equipment->gadgets[0], nullptr);
    EXPECT_TRUE(capture.Contains("Unknown item type."));

    capture.Clear();
    EXPECT_FALSE(loadout.AddItem(nullptr, 0));
    // Comparing the whole list proves that the null check comes first: no "Adding" line is logged
    // before the refusal.
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"Unable to add item to loadOut, item was null."});

    // The weapon slot index is the caller's contract.
    EXPECT_THROW(loadout.AddItem(other, 2), std::out_of_range);
}

TEST(LoadoutTest, AddItemWithAMismatchedClassLeavesTheSlot) {
    Loadout loadout;
    // Built in code without validation: a costume claiming a weapon kind, a utility claiming a costume kind.
    auto costumeGun = MakeItem<CostumeItem>(3, ItemType::WEAPON_RANGED);
    auto utilityHat = MakeItem<UtilityItem>(4, ItemType::COSTUME_HEAD);
    // The result follows the kind the item claims, so true does not prove that the item was
    // stored. A caller who needs to know must look at the slot.
    EXPECT_TRUE(loadout.AddItem(costumeGun, 0));
    EXPECT_EQ(loadout.equipment->weapons[0], nullptr);
    engine::LogCapture capture;
    EXPECT_FALSE(loadout.AddItem(utilityHat, 0));
    EXPECT_EQ(loadout.outfit->head, nullptr);
    EXPECT_TRUE(capture.Contains("Only a costume item can be worn in an outfit slot."));
}

TEST(LoadoutTest, RemoveItemByKind) {
    auto weapon = MakeItem<UtilityItem>(3, ItemType::WEAPON_RANGED);
    auto gadget = MakeItem<UtilityItem>(5, ItemType::GADGET);
    auto feet = MakeItem<CostumeItem>(6, ItemType::COSTUME_FEET);
    // Both weapon slots start with the same weapon, so emptying slot 0 while slot 1 stays filled
    // shows that the position is honoured.
    Loadout loadout(nullptr, nullptr, weapon);
    loadout.equipment->gadgets[0] = gadget;
    loadout.outfit->feet = feet;

    // Either weapon kind addresses the same two slots. The kind of the stored item is not
    // compared, so asking for a melee weapon removes the ranged one.
    EXPECT_TRUE(loadout.RemoveItem(ItemType::WEAPON_MELEE, 0));
    EXPECT_EQ(loadout.equipment->weapons[0], nullptr);
    EXPECT_EQ(loadout.equipment->weapons[1], weapon);
    // Position 9 would be far outside the weapon slots, but a costume kind names its slot by
    // itself and the position is not used.
    EXPECT_TRUE(loadout.RemoveItem(ItemType::COSTUME_FEET, 9));
    EXPECT_EQ(loadout.outfit->feet, nullptr);

    // Gadgets, vehicles and the undefined kinds have no slot to empty.
    for (auto kind : {ItemType::GADGET, ItemType::VEHICLE, ItemType::COSTUME_UNDEFINED, ItemType::UTILITY_UNDEFINED}) {
        EXPECT_TRUE(loadout.RemoveItem(kind, 2));
    }
    EXPECT_EQ(loadout.equipment->gadgets[0], gadget);
    EXPECT_TRUE(loadout.HasGadget());
    // This empties the last weapon slot. HasWeapon() then turns false although the loadout was
    // built with a default weapon, so it looks at the slots alone.
    EXPECT_TRUE(loadout.RemoveItem(ItemType::WEAPON_RANGED, 1));
    EXPECT_FALSE(loadout.HasWeapon());
}

TEST(LoadoutTest, EveryOutfitKindHasItsOwnSlot) {
    Outfit outfit;
    int withSlot = 0;
    // Walks the kinds by number, so a kind numbered above VEHICLE would not be visited and this
    // bound would have to move.
    for (int kind = 0; kind <= static_cast<int>(ItemType::VEHICLE); ++kind) {
        const auto type = static_cast<ItemType>(kind);
        auto* slot = outfit.SlotFor(type);
        EXPECT_EQ(slot != nullptr, IsOutfitKind(type)) << ItemTypeName(type);
        if (slot) {
            *slot = MakeItem<CostumeItem>(kind, type);
            ++withSlot;
        }
    }
    // Two kinds that shared one slot would still count up to 11. The loop below catches that,
    // because some other slot would then be left null.
    EXPECT_EQ(withSlot, 11);
    for (const auto* slot : outfit.Slots()) {
        EXPECT_NE(*slot, nullptr);
    }
}

TEST(ItemValidationTest, ClassPullsTheKindIntoRangeAndReportsMissingReferences) {
    engine::LogCapture capture;
    // A costume kind on a utility item is outside the range of its class, so validation resets it
    // to the undefined kind of that class.
    auto utility = MakeItem<UtilityItem>(1, ItemType::COSTUME_FACE);
    utility->OnValidate();
    EXPECT_EQ(utility->itemType, ItemType::UTILITY_UNDEFINED);
    EXPECT_TRUE(capture.Contains("Utility item must have a prefab reference. A costume set reference is optional."));

    auto costume = MakeItem<CostumeItem>(2, ItemType::VEHICLE);
    costume->OnValidate();
    EXPECT_EQ(costume->itemType, ItemType::COSTUME_UNDEFINED);
    EXPECT_TRUE(capture.Contains("Costume item must have a costume set reference."));

    capture.Clear();
    auto gun = MakeItem<UtilityItem>(3, ItemType::WEAPON_RANGED);
    // Only the prefab is set. The empty log below confirms that a missing costume set is accepted
    // for a utility item.
    gun->prefab = "templates/weapons/AlienGun";
    gun->OnValidate();
    EXPECT_EQ(gun->itemType, ItemType::WEAPON_RANGED);
    EXPECT_TRUE(capture.Texts().empty());
    EXPECT_EQ(InventoryItem::TryGetItemID(gun), 3);
    // A null item gives 0, the same number that marks an empty slot in the loadout text.
    EXPECT_EQ(InventoryItem::TryGetItemID(nullptr), 0);
}

} // namespace
} // namespace Tallowick::Wrenfall
