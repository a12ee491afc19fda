/*
 * Fills the item table from memory instead of from files, for tests that need known items.
 * MakeItem builds one item, and the fixture hands six of them to ItemDatabase before each test and
 * empties the table afterwards.
 */
#pragma once
// A filled item table for loadout tests: weapons 1, 7 and 12, gadget 45,
// costumes 101 (head) and 130 (body).

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/items/CostumeItem.hpp"
#include "core/items/ItemDatabase.hpp"
#include "core/items/UtilityItem.hpp"

namespace Tallowick::Wrenfall::testing {

// Without a name the item is called "Item" plus its ID, so ID 7 gives "Item7". The display name
// copies the result.
template <typename T>
std::shared_ptr<T> MakeItem(std::int32_t id, ItemType type, int tier = 1, std::string name = {}) {
    auto item = std::make_shared<T>();
    item->ID = id;
    item->itemType = type;
    item->tier = tier;
    item->name = name.empty() ? "Item" + std::to_string(id) : std::move(name);
    item->displayName = item->name;
    return item;
}

class FilledItemTable : public ::testing::Test {
protected:
    void SetUp() override {
        // Needed first, since Initialise does nothing on a table that is already filled.
        ItemDatabase::Clear();
        ItemDatabase::Initialise({weapon1, weapon7, weapon12, gadget45, head101, body130});
    }
    void TearDown() override { ItemDatabase::Clear(); }

    std::shared_ptr<UtilityItem> weapon1 = MakeItem<UtilityItem>(1, ItemType::WEAPON_RANGED);
    std::shared_ptr<UtilityItem> weapon7 = MakeItem<UtilityItem>(7, ItemType::WEAPON_RANGED);
    std::shared_ptr<UtilityItem> weapon12 = MakeItem<UtilityItem>(12, ItemType::WEAPON_MELEE);
    std::shared_ptr<UtilityItem> gadget45 = MakeItem<UtilityItem>(45, ItemType::GADGET);
    // MakeItem gives the costumes no costume set; a test that needs one must add it.
    std::shared_ptr<CostumeItem> head101 = MakeItem<CostumeItem>(101, ItemType::COSTUME_HEAD);
    std::shared_ptr<CostumeItem> body130 = MakeItem<CostumeItem>(130, ItemType::COSTUME_BODY);
};

} // namespace Tallowick::Wrenfall::testing
