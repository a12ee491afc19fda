/*
 * Checks how the static item table is filled, from a folder of JSON files or from a list of items,
 * and what it refuses. Most tests write files below the Items folder of a temporary root, call
 * Initialise on that root and look items up by ID; captured log lines show why a file was left
 * out. The table is shared by the whole process and fills once, so it is cleared before and after
 * each test. A LogCapture has to exist before Initialise runs to see its messages.
 */
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/items/ItemDatabase.hpp"
#include "engine/Debug.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/resources/Resources.hpp"
#include "ItemFixture.hpp"

namespace Tallowick::Wrenfall {
namespace {

namespace fs = std::filesystem;
using testing::MakeItem;

// Gives each test an empty table and a folder of its own.
class ItemDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A table left filled by an earlier test would turn the next Initialise into a no-op.
        ItemDatabase::Clear();
        // The random number keeps test runs that share the temporary folder apart.
        root = fs::temp_directory_path() / ("wrenfall_items_" + std::to_string(std::random_device{}()));
        fs::create_directories(root / "Items");
    }
    void TearDown() override {
        ItemDatabase::Clear();
        // Points the content path away from the temporary root before that folder is deleted.
        engine::DataFolder::Reset();
        fs::remove_all(root);
    }
    // Takes a path relative to the Items folder and creates any subfolders in it. The stream is a
    // temporary, so the file is written out and closed by the end of the statement.
    void Write(const std::string& relative, const std::string& text) {
        const auto path = root / "Items" / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // A weapon definition without name, display name or tier, which leaves those to the loader's
    // fallbacks.
    static std::string Gun(int id) {
        return R"({"asset":"UtilityItem","fields":{"ID":)" + std::to_string(id) +
               R"(,"itemType":"WEAPON_RANGED","prefab":"templates/weapons/Gun"}})";
    }

    fs::path root;
};

// Two good files sit among bad ones, each wrong in a different way. A bad file costs one item and
// a log line, not the whole load.
TEST_F(ItemDatabaseTest, LoadsDefinitionsAndSkipsBadFilesWithALogLine) {
    Write("Weapons/Gun.json", Gun(4));
    // The item type may be given as a number as well as by name: 4 is read as COSTUME_FACE, as the
    // check below confirms. The file also lies in a subfolder, so the search must go down into
    // folders.
    Write("Costumes/Hat.json",
          R"({"asset":"CostumeItem","fields":{"ID":20,"displayName":"Hat","itemType":4,"tier":2,
              "IsPurchasable":true,"costumeSet":{"pieceForHead":"templates/costumes/Hat"}}})");
    Write("Broken.json", "{ not json");
    Write("Stranger.json", R"({"asset":"Vehicle","fields":{"ID":5}})");
    Write("NoFields.json", R"({"asset":"UtilityItem","ID":8})");
    Write("NoId.json", R"({"asset":"UtilityItem","fields":{}})");
    Write("BadKind.json", R"({"asset":"UtilityItem","fields":{"ID":6,"itemType":"SPACESHIP"}})");
    Write("BadTier.json", R"({"asset":"UtilityItem","fields":{"ID":7,"tier":"high"}})");
    Write("notes.txt", "not an item");

    engine::LogCapture capture;
    ItemDatabase::Initialise(root);
    EXPECT_TRUE(ItemDatabase::initialised);
    ASSERT_EQ(ItemDatabase::items.size(), 2u);
    const auto gun = ItemDatabase::GetItemByID(4);
    ASSERT_NE(std::dynamic_pointer_cast<UtilityItem>(gun), nullptr);
    // The name comes from the file, so Weapons/Gun.json gives "Gun". The display name and tier
    // were not in the file and fall back to "Unnamed" and 1.
    EXPECT_EQ(gun->name, "Gun");
    EXPECT_EQ(gun->displayName, "Unnamed");
    EXPECT_EQ(gun->tier, 1);
    EXPECT_FALSE(gun->IsPurchasable());
    const auto hat = std::dynamic_pointer_cast<CostumeItem>(ItemDatabase::GetItemByID(20));
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->itemType, ItemType::COSTUME_FACE);
    EXPECT_EQ(hat->tier, 2);
    EXPECT_TRUE(hat->IsPurchasable());
    ASSERT_NE(hat->costumeSet, nullptr);
    EXPECT_EQ(hat->costumeSet->pieceForHead, "templates/costumes/Hat");
    // ID 5 was in a well-formed file, but its asset kind is not an item.
    EXPECT_EQ(ItemDatabase::GetItemByID(5), nullptr);

    // Each fragment quotes the file's name without its extension, so a message about one file
    // cannot pass for another's.
    for (const char* skipped : {"\"Broken\" skipped: not valid JSON", "\"Stranger\" skipped", "\"NoFields\" skipped",
                                "\"NoId\" skipped",
                                "\"BadKind\" skipped", "\"BadTier\" skipped"}) {
        EXPECT_TRUE(capture.Contains(skipped)) << skipped;
    }
}

// A costume set can be written inside the item or named by a path. Two items that name the same
// path must get the same object.
TEST_F(ItemDatabaseTest, CostumeSetNamedByPathIsTheSharedDataAsset) {
    // The set's path is resolved against the content root: "sets/CapSet" is read from
    // sets/CapSet.json below it.
    engine::DataFolder::SetContentPath(root);
    fs::create_directories(root / "sets");
    std::ofstream(root / "sets" / "CapSet.json")
        << R"({"asset":"CostumeSet","fields":{"pieceForHead":"templates/costumes/Cap"}})";
    Write("Cap.json",
          R"({"asset":"CostumeItem","fields":{"ID":30,"itemType":"COSTUME_HEAD","costumeSet":"sets/CapSet"}})");
    Write("Visor.json",
          R"({"asset":"CostumeItem","fields":{"ID":31,"itemType":"COSTUME_FACE","costumeSet":"sets/CapSet"}})");
    Write("Lost.json",
          R"({"asset":"CostumeItem","fields":{"ID":32,"itemType":"COSTUME_HEAD","costumeSet":"sets/Nowhere"}})");

    engine::LogCapture capture;
    ItemDatabase::Initialise(root);
    const auto cap = ItemDatabase::GetItemByID(30);
    ASSERT_NE(cap, nullptr);
    ASSERT_NE(cap->costumeSet, nullptr);
    EXPECT_EQ(cap->costumeSet->pieceForHead, "templates/costumes/Cap");
    // Compares pointers, not contents: a change made to the set through one item shows in the
    // other.
    EXPECT_EQ(ItemDatabase::GetItemByID(31)->costumeSet, cap->costumeSet);
    // A missing set is reported and leaves the item without one, like an empty reference.
    const auto lost = ItemDatabase::GetItemByID(32);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->costumeSet, nullptr);
    // The missing set gives two messages, one for the path that was not found and one for the
    // costume item left without a set. The item itself stays in the table.
    EXPECT_TRUE(capture.Contains("no costume set \"sets/Nowhere\""));
    EXPECT_TRUE(capture.Contains("Costume item must have a costume set reference."));
    engine::Resources::UnloadUnusedAssets();
}

// The prefixes A, B and C settle which file is read first. B_Second is refused for its ID, and
// C_Other shows that loading goes on after the clash.
TEST_F(ItemDatabaseTest, DuplicateIdKeepsTheFirstAndTheTableStillFills) {
    Write("A_First.json", Gun(9));
    Write("B_Second.json", Gun(9));
    Write("C_Other.json", Gun(10));
    engine::LogCapture capture;
    ItemDatabase::Initialise(root);
    EXPECT_TRUE(ItemDatabase::initialised);
    EXPECT_EQ(ItemDatabase::items.size(), 2u);
    EXPECT_EQ(ItemDatabase::GetItemByID(9)->name, "A_First");
    EXPECT_NE(ItemDatabase::GetItemByID(10), nullptr);
    EXPECT_TRUE(capture.Contains("Duplicate item ID 9: \"B_Second\" skipped, \"A_First\" kept."));
}

// Uses the overload that takes a list, so the rule about ID 0 holds for items that do not come
// from files too.
TEST_F(ItemDatabaseTest, IdZeroIsRefusedBecauseItMarksAnEmptySlot) {
    engine::LogCapture capture;
    ItemDatabase::Initialise({MakeItem<UtilityItem>(0, ItemType::WEAPON_RANGED, 1, "Zero"),
                              MakeItem<UtilityItem>(2, ItemType::WEAPON_RANGED)});
    EXPECT_EQ(ItemDatabase::GetItemByID(0), nullptr);
    EXPECT_NE(ItemDatabase::GetItemByID(2), nullptr);
    EXPECT_TRUE(capture.Contains("Item \"Zero\" skipped: ID 0 marks an empty slot."));
}

// A missing folder still counts as a fill. The second call therefore ignores the Gun.json written
// in between, and only after Clear() does the same call load it.
TEST_F(ItemDatabaseTest, FillsOnceAndAMissingFolderLeavesItEmpty) {
    ItemDatabase::Initialise(root / "nowhere");
    EXPECT_TRUE(ItemDatabase::items.empty());
    EXPECT_TRUE(ItemDatabase::initialised);
    Write("Gun.json", Gun(3));
    ItemDatabase::Initialise(root);
    EXPECT_TRUE(ItemDatabase::items.empty());

    ItemDatabase::Clear();
    ItemDatabase::Initialise(root);
    EXPECT_EQ(ItemDatabase::items.size(), 1u);
}

// Runs against the shipped items rather than temporary ones, so a change to that content can
// require a change here.
TEST_F(ItemDatabaseTest, ShippedContentHoldsTheRosterAndTheSkins) {
    ItemDatabase::Initialise();
    // In order of ID: the entry at index 0 belongs to item 1, and the one at index 16 to item 17.
    const char* roster[] = {"AlienGun",    "BalloonGun",   "BlenderGun", "BlowerGun",      "BoxingGun",
                            "BrainGun",    "ElectricGun",  "Flamethrower", "GattlingGun",  "GrenadeGun",
                            "IceGun",      "PirateCannon", "RayGun",     "RifleGun",       "RocketLauncher",
                            "Shotgun",     "ToasterGun"};
    // The gun's ID is its weapon number in the loadout menus.
    for (int number = 1; number <= 17; ++number) {
        const auto gun = std::dynamic_pointer_cast<UtilityItem>(ItemDatabase::GetItemByID(number));
        // The cast gives null both for a missing ID and for an item of another kind, so this one
        // check covers both.
        ASSERT_NE(gun, nullptr) << number;
        EXPECT_EQ(gun->name, roster[number - 1]);
        EXPECT_EQ(gun->itemType, ItemType::WEAPON_RANGED);
        EXPECT_FALSE(gun->prefab.empty());
        // Content paths name assets without their file extension, or nothing loads them.
        for (const auto& path : {gun->prefab, gun->iconSprite, gun->previewImageSprite, gun->inventoryPreviewImage}) {
            EXPECT_FALSE(fs::path(path).has_extension()) << path;
        }
        EXPECT_GE(gun->tier, 1);
        EXPECT_LE(gun->tier, 3);
    }
    const char* skins[] = {"Normal", "Angel", "Assassin", "Samurai", "Wizard"};
    for (int k = 0; k < 5; ++k) {
        // The five skins have the IDs 101 to 105, in the order of the list above.
        const auto skin = std::dynamic_pointer_cast<CostumeItem>(ItemDatabase::GetItemByID(101 + k));
        ASSERT_NE(skin, nullptr) << k;
        EXPECT_EQ(skin->displayName, skins[k]);
        ASSERT_NE(skin->costumeSet, nullptr);
        EXPECT_TRUE(skin->costumeSet->isFullSet);
    }
    // 17 guns and 5 skins make 22. The catalogue test for the shipped bundle expects the same
    // total, so the two numbers change together.
    EXPECT_EQ(ItemDatabase::items.size(), 22u);
}

} // namespace
} // namespace Tallowick::Wrenfall
