/*
 * Checks the loading of named assets from bundle folders, with the messages that go with each
 * outcome. The fixture writes a small content tree to a temporary folder and makes it the content
 * path, so the tests work on real files. A load first has to find the bundle, then the asset in
 * it, and finally parse it; each stage that fails returns null with a message of its own.
 */
#include "core/common/AssetBundleLoader.hpp"

#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "core/items/InventoryItem.hpp"
#include "core/items/ItemDefinitionLoader.hpp"
#include "engine/Debug.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/resources/Resources.hpp"

namespace Tallowick::Wrenfall {
namespace {

namespace fs = std::filesystem;

class AssetBundleLoaderTest : public ::testing::Test {
protected:
    // The bundle holds one good file and one that is broken JSON. Secret.json is well formed but
    // lies outside the bundles folder, so only its place can make a load of it fail. The random
    // number in the folder name keeps separate runs apart.
    void SetUp() override {
        ItemDefinitionLoader::Register();
        root = fs::temp_directory_path() / ("wrenfall_bundles_" + std::to_string(std::random_device{}()));
        fs::create_directories(root / "bundles" / "items");
        fs::create_directories(root / "Items");
        std::ofstream(root / "bundles" / "items" / "Gun.json")
            << R"({"asset":"UtilityItem","fields":{"ID":3,"prefab":"templates/weapons/Gun"}})";
        std::ofstream(root / "bundles" / "items" / "Broken.json") << "{";
        std::ofstream(root / "Items" / "Secret.json")
            << R"({"asset":"UtilityItem","fields":{"ID":4,"prefab":"templates/weapons/Gun"}})";
        engine::DataFolder::SetContentPath(root);
    }
    // The content path is put back and unused assets are dropped before the files are deleted, so
    // later tests don't depend on a folder that is gone.
    void TearDown() override {
        engine::DataFolder::Reset();
        engine::Resources::UnloadUnusedAssets();
        fs::remove_all(root);
    }
    fs::path root;
};

// The ID of 3 comes from Gun.json, which proves that the file's fields were read and not just its
// name found.
TEST_F(AssetBundleLoaderTest, LoadsANamedAssetAndLogsEachStep) {
    engine::LogCapture capture;
    const auto gun = AssetBundleLoader::LoadAssetFromBundle<InventoryItem>("Gun", "items");
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->ID, 3);
    EXPECT_TRUE(capture.Contains("Attempting to load asset: Gun from the assetBundle at: " +
                                 (root / "bundles" / "items").string()));
    EXPECT_TRUE(capture.Contains("Asset loaded from assetBundle."));
}

TEST_F(AssetBundleLoaderTest, FailuresGiveNothingWithTheirLogLine) {
    struct Case {
        const char* asset;
        const char* bundle;
        const char* logged;
    };
    // The first four cases fail at the bundle: unknown, empty, leading upwards, and absolute. The
    // next three find the bundle but no asset inside it, including a name that climbs out of the
    // folder. Broken exists but can't be parsed, so it gets the third message.
    const Case cases[] = {
        {"Gun", "weapons", "Failed to load AssetBundle!"},
        {"Gun", "", "Failed to load AssetBundle!"},
        {"Items/Secret", "..", "Failed to load AssetBundle!"},
        {"Gun", "/tmp", "Failed to load AssetBundle!"},
        {"Missing", "items", "Failed to load Asset from bundle!"},
        {"../../Items/Secret", "items", "Failed to load Asset from bundle!"},
        {"", "items", "Failed to load Asset from bundle!"},
        {"Broken", "items", "Loaded asset is null!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.asset) + " in " + c.bundle);
        // A fresh capture for each case keeps a message from an earlier one from satisfying this
        // check.
        engine::LogCapture capture;
        EXPECT_EQ(AssetBundleLoader::LoadAssetFromBundle<InventoryItem>(c.asset, c.bundle), nullptr);
        EXPECT_TRUE(capture.Contains(c.logged));
        EXPECT_FALSE(capture.Contains("Asset loaded from assetBundle."));
    }
}

// Both lookups return an empty string here and leave the explanation to the log, so callers have
// to test for empty text.
TEST_F(AssetBundleLoaderTest, AuthoringLookupsOnlyReport) {
    engine::LogCapture capture;
    EXPECT_EQ(AssetBundleLoader::GetPath(nullptr), "");
    EXPECT_EQ(AssetBundleLoader::GetAssetBundleName("Items/Gun"), "");
    EXPECT_TRUE(capture.Contains("The assetPath is null! The asset must be an Object in the project Assets folder."));
    EXPECT_TRUE(capture.Contains("Object assetPath: "));
    EXPECT_TRUE(capture.Contains(
        "The assetBundleName is null! The assetPath may be incorrect, or the asset may not be part of a bundle."));
}

} // namespace
} // namespace Tallowick::Wrenfall
