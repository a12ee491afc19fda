/*
 * Checks that ItemManager loads the item bundle as it is created and sorts the items into lists by
 * family and tier. Tests use the shipped bundle or write a small one to a temporary content root,
 * then activate a catalogue object and read its lists and the log. The content path has to be set
 * before the catalogue is made, because loading happens on activation.
 */
#include "core/items/ItemManager.hpp"

#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "core/items/PlayerItemsManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/resources/Resources.hpp"
#include "support/WorldFixture.hpp"

namespace Tallowick::Wrenfall {
namespace {

namespace fs = std::filesystem;

// Adds a temporary bundle and a catalogue builder to the world fixture.
class ItemManagerTest : public support::WorldFixture {
protected:
    void TearDown() override {
        engine::DataFolder::Reset();
        engine::Resources::UnloadUnusedAssets();
        // The root stays empty in tests that use the shipped bundle, and then there is no folder
        // to delete.
        if (!root.empty()) {
            fs::remove_all(root);
        }
        support::WorldFixture::TearDown();
    }
    // Writes the files to bundles/items below a new root and makes that root the content path.
    // Call it before MakeCatalogue.
    void UseBundle(const std::vector<std::pair<std::string, std::string>>& files) {
        root = fs::temp_directory_path() / ("wrenfall_catalogue_" + std::to_string(std::random_device{}()));
        fs::create_directories(root / "bundles" / "items");
        for (const auto& [name, text] : files) {
            std::ofstream(root / "bundles" / "items" / name) << text;
        }
        engine::DataFolder::SetContentPath(root);
    }
    // Fields are set before creation runs, as content does.
    ItemManager* MakeCatalogue(bool local, const std::string& url = {}) {
        auto* object = Create("ItemManager");
        // Keeps the component from starting until both of its fields have been filled in.
        object->SetActive(false);
        auto* catalogue = object->AddComponent<ItemManager>();
        catalogue->useLocalAssetBundles = local;
        catalogue->assetBundleURL = url;
        object->SetActive(true);
        return catalogue;
    }
    // The type is given by name and the tier is not checked, so a test can write an item that is
    // out of range.
    static std::string Item(int id, const char* type, int tier) {
        return std::string(R"({"asset":"UtilityItem","fields":{"prefab":"templates/x.json","ID":)") +
               std::to_string(id) + R"(,"itemType":")" + type + R"(","tier":)" + std::to_string(tier) + "}}";
    }

    fs::path root;
};

// The weapon lists add up to the 17 guns, while the other 5 of the 22 loaded items are skins.
TEST_F(ItemManagerTest, ShippedBundleSortsTheRosterIntoTiers) {
    auto* catalogue = MakeCatalogue(true);
    EXPECT_EQ(ItemManager::Instance.Get(), catalogue);
    EXPECT_EQ(catalogue->_items.size(), 22u);
    EXPECT_EQ(catalogue->tier1weapons.size() + catalogue->tier2weapons.size() + catalogue->tier3weapons.size(), 17u);
    // Skins are full sets: loaded, but no catalogue family lists them.
    EXPECT_TRUE(catalogue->tier1costumes.empty());
    // The bundle is let go once its items have been read.
    EXPECT_EQ(catalogue->_itemAssetBundle, nullptr);
}

TEST_F(ItemManagerTest, TierFourIsOutOfRangeAndADownloadAddressIsOnlyReported) {
    // One item per outcome: a weapon in tier 2, a gadget whose tier 4 has no list, and a vehicle
    // in tier 3.
    UseBundle({{"A.json", Item(1, "WEAPON_RANGED", 2)},
               {"B.json", Item(2, "GADGET", 4)},
               {"C.json", Item(3, "VEHICLE", 3)}});
    auto* catalogue = MakeCatalogue(false, "https://cdn.example.invalid/items");
    EXPECT_TRUE(Log().Contains("Item bundle download from https://cdn.example.invalid/items is not available in "
                               "this build; loading the shipped bundle."));
    EXPECT_TRUE(Log().Contains("Out of range"));
    ASSERT_EQ(catalogue->tier2weapons.size(), 1u);
    EXPECT_EQ(catalogue->tier2weapons[0]->ID, 1);
    EXPECT_EQ(catalogue->tier3vehicles.size(), 1u);
    // The gadget must not slip into a neighbouring tier, so all the gadget lists are checked.
    for (auto* list : catalogue->ListsOf(ItemFamily::Gadgets)) {
        EXPECT_TRUE(list->empty());
    }
}

// The content root exists but has no bundles folder, so the load fails with a log line and leaves
// an empty catalogue.
TEST_F(ItemManagerTest, MissingBundleLeavesTheListsEmpty) {
    root = fs::temp_directory_path() / ("wrenfall_catalogue_" + std::to_string(std::random_device{}()));
    fs::create_directories(root);
    engine::DataFolder::SetContentPath(root);
    auto* catalogue = MakeCatalogue(true);
    EXPECT_TRUE(Log().Contains("Failed to load AssetBundle!"));
    EXPECT_TRUE(catalogue->_items.empty());
    EXPECT_TRUE(catalogue->tier1weapons.empty());
}

// A second manager marks its own object for destruction as it is created and leaves Instance
// pointing to the first. The object is gone after the Step(), which the final count confirms.
TEST_F(ItemManagerTest, OnlyTheFirstManagerOfEachKindLives) {
    auto* catalogue = MakeCatalogue(true);
    auto* second = MakeCatalogue(true);
    auto* unlocked = Create("Unlocked")->AddComponent<PlayerItemsManager>();
    auto* unlocked2 = Create("Unlocked2")->AddComponent<PlayerItemsManager>();
    EXPECT_TRUE(second->gameObject->IsDestroyPending());
    EXPECT_TRUE(unlocked2->gameObject->IsDestroyPending());
    Step();
    EXPECT_EQ(ItemManager::Instance.Get(), catalogue);
    EXPECT_EQ(PlayerItemsManager::Instance.Get(), unlocked);
    EXPECT_EQ(engine::Object::FindObjectsOfType<ItemManager>().size(), 1u);
}

} // namespace
} // namespace Tallowick::Wrenfall
