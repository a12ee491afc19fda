/*
 * Loads assets from the content folder by three routes: Resources by path, AssetBundle from a
 * named folder under "bundles", and Addressables from "addressables" with completion in a later
 * frame. SetUp writes the same small file tree for each test, and the IDs in it tell the items
 * apart. Besides successful loads, the tests cover repeated loads, wrong types, missing files,
 * self-references, paths that lead out of their folder and what remains after a release.
 */
#include "ContentFixture.hpp"

#include "engine/content/TypeBuilder.hpp"
#include "engine/resources/Addressables.hpp"
#include "engine/resources/AssetBundle.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/ScriptableObject.hpp"
#include "engine/resources/TextAsset.hpp"

#include <gtest/gtest.h>

namespace {

enum class Tier { Common, Rare };

// A data asset rather than a component: its JSON names the type under "asset" where templates use
// "template". The model field is given as a path and loaded along with the item.
class ItemDefinition : public engine::ScriptableObject {
public:
    int ID = 0;
    std::string displayName;
    Tier tier = Tier::Common;
    std::shared_ptr<engine::ObjectTemplate> model;
};

const auto tiers = engine::RegisterEnum<Tier>({{"Common", Tier::Common}, {"Rare", Tier::Rare}});
const auto item = engine::Register<ItemDefinition>("ResourcesTestItem")
                      .Field("ID", &ItemDefinition::ID)
                      .Field("displayName", &ItemDefinition::displayName)
                      .Field("tier", &ItemDefinition::tier)
                      .Field("model", &ItemDefinition::model);

// Can point to another asset of its own type, the smallest shape in which a file can name itself.
class LinkedAsset : public engine::ScriptableObject {
public:
    std::shared_ptr<LinkedAsset> next;
};
const auto link = engine::Register<LinkedAsset>("ResourcesTestLink").Field("next", &LinkedAsset::next);

class ResourcesTest : public contenttest::ContentFixture {
protected:
    // Each route gets its own folder. Readme.txt lies among the items to show that LoadAll passes
    // over files of another kind, and Deep/Bow and more/Helmet are nested to show that subfolders
    // are searched.
    void SetUp() override {
        ContentFixture::SetUp();
        Write("Items/Sword.json",
              R"({"asset": "ResourcesTestItem", "fields": {"ID": 7, "displayName": "Sword", "tier": "Rare",
                  "model": "Models/Sword"}})");
        Write("Items/Axe.json", R"({"asset": "ResourcesTestItem", "fields": {"ID": 8}})");
        Write("Items/Deep/Bow.json", R"({"asset": "ResourcesTestItem", "fields": {"ID": 9}})");
        Write("Items/Readme.txt", "not an item");
        Write("Models/Sword.json", R"({"template": {"name": "SwordModel"}})");
        Write("Text/Credits.txt", "Made by us");
        Write("bundles/items/Shield.json", R"({"asset": "ResourcesTestItem", "fields": {"ID": 21}})");
        Write("bundles/items/more/Helmet.json", R"({"asset": "ResourcesTestItem", "fields": {"ID": 22}})");
        Write("addressables/Menu/Logo.txt", "logo");
        Write("scenes/Secret.json", R"({"roots": []})");
    }
};

TEST_F(ResourcesTest, LoadsDataAssetsTextAndTemplatesByPathOncePerPath) {
    auto sword = engine::Resources::Load<ItemDefinition>("Items/Sword");
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->ID, 7);
    // Read from the text "Rare"; the code default is Common, so an ignored field would show.
    EXPECT_EQ(sword->tier, Tier::Rare);
    EXPECT_EQ(sword->name, "Sword");
    EXPECT_EQ(sword->path, "Items/Sword");
    ASSERT_TRUE(sword->model);
    EXPECT_EQ(sword->model->root["name"], "SwordModel");
    // Compares shared pointers, so the second load must return the very same object and not an
    // equal one read again.
    EXPECT_EQ(engine::Resources::Load<ItemDefinition>("Items/Sword"), sword);

    auto credits = engine::Resources::Load<engine::TextAsset>("Text/Credits");
    ASSERT_TRUE(credits);
    EXPECT_EQ(credits->text, "Made by us");

    auto all = engine::Resources::LoadAll<ItemDefinition>("Items");
    // The order follows the path, not the ID: Axe, Deep/Bow, Sword gives 8, 9, 7.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->ID, 8);   // Axe
    EXPECT_EQ(all[1]->ID, 9);   // Deep/Bow
    EXPECT_EQ(all[2]->ID, 7);   // Sword

    EXPECT_EQ(engine::Resources::Load<ItemDefinition>("Items/Nothing"), nullptr);
    EXPECT_TRUE(Log().Contains("no asset at \"Items/Nothing\""));
    // The file exists and was already loaded as an item; asking for it as another type gives null.
    EXPECT_EQ(engine::Resources::Load<engine::ObjectTemplate>("Items/Sword"), nullptr);
}

TEST_F(ResourcesTest, AssetsReferringBackToThemselvesFailInsteadOfRecursing) {
    Write("Items/Loop.json", R"({"asset": "ResourcesTestLink", "fields": {"next": "Items/Loop"}})");
    auto loop = engine::Resources::Load<LinkedAsset>("Items/Loop");
    ASSERT_TRUE(loop);
    // While Loop is being loaded its own field asks for Loop again. That inner request yields
    // null, and the outer asset still loads with the link left empty.
    EXPECT_EQ(loop->next, nullptr);
    EXPECT_TRUE(Log().Contains("refers back to itself"));
}

TEST_F(ResourcesTest, PathsLeavingTheirFolderAreRefused) {
    // Covers parent steps at the start and in the middle, an absolute path, a backslash as
    // separator, a bare parent step and an empty path. Resources and AssetBundle must each refuse
    // all of them with their own message.
    const std::vector<std::string> escapes = {"../scenes/Secret", "Items/../../etc/passwd", "/etc/passwd",
                                              "Items\\Sword", "..", ""};
    for (const std::string& path : escapes) {
        Log().Clear();
        EXPECT_EQ(engine::Resources::Load<engine::TextAsset>(path), nullptr) << path;
        EXPECT_TRUE(Log().Contains("refused the path")) << path;
        EXPECT_EQ(engine::AssetBundle::LoadFromFile(path), nullptr) << path;
        EXPECT_TRUE(Log().Contains("AssetBundle.LoadFromFile refused")) << path;
    }
    auto bundle = engine::AssetBundle::LoadFromFile("items");
    ASSERT_TRUE(bundle);
    // Empties the log so that a refusal recorded in the loop cannot pass for the one from
    // LoadAsset.
    Log().Clear();
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("../../scenes/Secret"), nullptr);
    EXPECT_TRUE(Log().Contains("AssetBundle.LoadAsset refused"));
    // Inside the content folder but outside the bundle's own folder: refused as well.
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("../items/Shield"), nullptr);
}

TEST_F(ResourcesTest, AssetBundlesAreNamedContentFolders) {
    auto bundle = engine::AssetBundle::LoadFromFile("items");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Shield", "more/Helmet"}));
    // Helmet lies in the subfolder "more", yet its bare file name is enough to find it.
    auto helmet = bundle->LoadAsset<ItemDefinition>("Helmet");
    ASSERT_TRUE(helmet);
    EXPECT_EQ(helmet->ID, 22);
    EXPECT_EQ(bundle->LoadAllAssets<ItemDefinition>().size(), 2u);

    // The first bundle is still loaded, so a second load of the same name is refused with null
    // instead of returning the existing one.
    EXPECT_EQ(engine::AssetBundle::LoadFromFile("items"), nullptr);
    EXPECT_TRUE(Log().Contains("is already loaded"));
    EXPECT_EQ(engine::AssetBundle::LoadFromFile("missing"), nullptr);
    EXPECT_TRUE(Log().Contains("no asset bundle \"missing\""));

    // Unload(false) leaves assets already handed out usable, but the bundle itself gives out no
    // more, and its name becomes free to load again.
    bundle->Unload(false);
    EXPECT_EQ(helmet->ID, 22);
    EXPECT_EQ(bundle->LoadAsset<ItemDefinition>("Shield"), nullptr);
    EXPECT_TRUE(engine::AssetBundle::LoadFromFile("items"));
}

TEST_F(ResourcesTest, AddressablesCompleteInALaterFrame) {
    auto handle = engine::Addressables::LoadAssetAsync<engine::TextAsset>("Menu/Logo");
    int calls = 0;
    handle.OnCompleted([&](engine::AsyncOperationHandle<engine::TextAsset> h) {
        ++calls;
        EXPECT_EQ(h.Status(), engine::AsyncOperationStatus::Succeeded);
    });
    // Nothing may complete inside the call itself, so a caller has time to attach its callback;
    // one step later it has run exactly once.
    EXPECT_FALSE(handle.IsDone());
    Step(1);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(handle.Result());
    EXPECT_EQ(handle.Result()->text, "logo");
    engine::Addressables::Release(handle);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(handle.Result(), nullptr);

    Write("addressables/Enemies/Crab.json", R"({"template": {"name": "Crab"}})");
    engine::GameObject* crab = nullptr;
    int instantiated = 0;
    engine::Addressables::InstantiateAsync("Enemies/Crab", nullptr, [&](engine::GameObject* o) {
        crab = o;
        ++instantiated;
    });
    EXPECT_EQ(instantiated, 0);
    Step(1);
    ASSERT_EQ(instantiated, 1);
    ASSERT_NE(crab, nullptr);
    EXPECT_EQ(crab->name, "Crab(Clone)");
    // The raw pointer cannot tell whether the object is gone, while the Ref turns false once it
    // has been destroyed, which is checked one step after the release.
    engine::Ref<engine::GameObject> crabRef(crab);
    engine::Addressables::ReleaseInstance(crab);
    Step(1);
    EXPECT_FALSE(crabRef);

    auto missing = engine::Addressables::LoadAssetAsync<engine::TextAsset>("../scenes/Secret");
    // The refusal is logged at once, but the handle reports Failed only after the next step, in
    // the same rhythm as a successful load.
    EXPECT_TRUE(Log().Contains("Addressables.LoadAssetAsync refused"));
    Step(1);
    EXPECT_EQ(missing.Status(), engine::AsyncOperationStatus::Failed);
}

} // namespace
