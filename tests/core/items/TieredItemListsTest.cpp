/*
 * Checks how items are sorted into lists by family (weapons, gadgets, vehicles, costumes) and by
 * tier from 1 to 3. SortItems() files a whole catalogue and keeps repeats, while UnlockItem() adds
 * one item at a time and holds each only once. Both depend on the item having a family and a tier
 * in range; without them it is filed nowhere.
 */
#include "core/items/TieredItemLists.hpp"

#include <gtest/gtest.h>

#include "engine/Debug.hpp"
#include "ItemFixture.hpp"

namespace Tallowick::Wrenfall {
namespace {

using testing::MakeItem;
using List = TieredItemLists::ItemList;

TEST(TieredItemListsTest, CatalogueSortsByFamilyAndTier) {
    auto gun1 = MakeItem<UtilityItem>(1, ItemType::WEAPON_RANGED, 1);
    auto sword3 = MakeItem<UtilityItem>(2, ItemType::WEAPON_MELEE, 3);
    auto gadget2 = MakeItem<UtilityItem>(3, ItemType::GADGET, 2);
    auto car1 = MakeItem<UtilityItem>(4, ItemType::VEHICLE, 1);
    auto hat2 = MakeItem<CostumeItem>(5, ItemType::COSTUME_HEAD, 2);
    auto mask1 = MakeItem<CostumeItem>(6, ItemType::COSTUME_FACE, 1);
    auto cape3 = MakeItem<CostumeItem>(7, ItemType::COSTUME_BACK, 3);
    auto boots1 = MakeItem<CostumeItem>(8, ItemType::COSTUME_FEET, 1);
    // Kinds without a family are loaded but sorted nowhere.
    auto skin = MakeItem<CostumeItem>(9, ItemType::COSTUME_FULLSET, 1);
    auto body = MakeItem<CostumeItem>(10, ItemType::COSTUME_BODY, 1);
    auto odd = MakeItem<UtilityItem>(11, ItemType::UTILITY_UNDEFINED, 1);

    TieredItemLists lists;
    engine::LogCapture capture;
    // The input also holds a null and a repeated gun1. The null is skipped without a message, and
    // so are the three items whose kind has no family.
    lists.SortItems({gun1, sword3, gadget2, car1, hat2, mask1, cape3, boots1, skin, body, odd, nullptr, gun1});
    EXPECT_TRUE(capture.Texts().empty());
    EXPECT_EQ(lists.tier1weapons, (List{gun1, gun1}));  // no duplicate check in the catalogue
    EXPECT_EQ(lists.tier3weapons, List{sword3});
    EXPECT_EQ(lists.tier2gadgets, List{gadget2});
    EXPECT_EQ(lists.tier1vehicles, List{car1});
    // Different costume kinds share one list per tier, in the order in which they were passed in.
    EXPECT_EQ(lists.tier1costumes, (List{mask1, boots1}));
    EXPECT_EQ(lists.tier2costumes, List{hat2});
    EXPECT_EQ(lists.tier3costumes, List{cape3});
    EXPECT_TRUE(lists.tier2weapons.empty());
    EXPECT_TRUE(lists.tier1gadgets.empty());
    EXPECT_TRUE(lists.tier3vehicles.empty());
}

TEST(TieredItemListsTest, TiersOutsideOneToThreeLandNowhere) {
    TieredItemLists lists;
    engine::LogCapture capture;
    lists.SortItems({MakeItem<UtilityItem>(1, ItemType::WEAPON_RANGED, 4),
                     MakeItem<UtilityItem>(2, ItemType::WEAPON_RANGED, 0)});
    // An item whose kind has a family but whose tier is 4 or 0 is reported, one message each.
    // Kinds without a family stay silent, as the catalogue test shows.
    EXPECT_EQ(capture.Count("Out of range"), 2);
    for (auto* list : lists.ListsOf(ItemFamily::Weapons)) {
        EXPECT_TRUE(list->empty());
    }
    // The result holds pointers to the lists inside this object, so it must not be used after the
    // object is gone. Tiers count from 1, which puts both 0 and 4 outside; they give null, and a
    // caller has to check for that.
    const TieredItemLists::TierLists three = lists.ListsOf(ItemFamily::Gadgets);
    EXPECT_EQ(TieredItemLists::GetTierList(1, three), &lists.tier1gadgets);
    EXPECT_EQ(TieredItemLists::GetTierList(3, three), &lists.tier3gadgets);
    EXPECT_EQ(TieredItemLists::GetTierList(4, three), nullptr);
    EXPECT_EQ(TieredItemLists::GetTierList(0, three), nullptr);
}

TEST(TieredItemListsTest, UnlockingKeepsOneEntryAndSkipsItemsWithoutAList) {
    TieredItemLists unlocked;
    auto gun = MakeItem<UtilityItem>(1, ItemType::WEAPON_RANGED, 2);
    auto hat = MakeItem<CostumeItem>(2, ItemType::COSTUME_HEAD, 3);
    unlocked.UnlockItem(gun);
    // The second unlock of the same item must change nothing, or the list would hold it twice.
    unlocked.UnlockItem(gun);
    unlocked.UnlockItem(hat);
    EXPECT_EQ(unlocked.tier2weapons, List{gun});
    EXPECT_EQ(unlocked.tier3costumes, List{hat});
    // Returns the address of the live list rather than a copy, so anything added through it is an
    // unlock.
    EXPECT_EQ(unlocked.SelectAppropriateList(gun), &unlocked.tier2weapons);

    engine::LogCapture capture;
    auto skin = MakeItem<CostumeItem>(3, ItemType::COSTUME_FULLSET, 1, "Skin");
    auto tier5 = MakeItem<UtilityItem>(4, ItemType::VEHICLE, 5, "Tier5");
    // The skin has a valid tier but no family, and the vehicle has a family but tier 5. Both end
    // without a list and get the same message, while the null below is ignored.
    unlocked.UnlockItem(skin);
    unlocked.UnlockItem(tier5);
    unlocked.UnlockItem(nullptr);
    EXPECT_EQ(unlocked.SelectAppropriateList(skin), nullptr);
    EXPECT_TRUE(capture.Contains("Item \"Skin\" has no unlock list for its kind and tier."));
    EXPECT_TRUE(capture.Contains("Item \"Tier5\" has no unlock list for its kind and tier."));
    // Makes sure that tier 5 was not pushed into the nearest tier, such as the third list.
    for (auto* list : unlocked.ListsOf(ItemFamily::Vehicles)) {
        EXPECT_TRUE(list->empty());
    }
}

} // namespace
} // namespace Tallowick::Wrenfall
