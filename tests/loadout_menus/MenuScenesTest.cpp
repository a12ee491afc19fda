// The two menu scenes as authored: what a menu saves is what it shows on the
// next visit, the menu door, the roster against the item database, and the
// developer test editors kept out of every shipped scene.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "MenuFixture.hpp"
#include "core/items/InventoryItem.hpp"
#include "core/items/ItemDatabase.hpp"
#include "engine/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "loadout_menus/CharacterManagementController.hpp"
#include "loadout_menus/CharacterSaver.hpp"
#include "loadout_menus/LoadoutMenuDoor.hpp"
#include "loadout_menus/LoadoutSaver.hpp"

namespace {

using namespace menus_test;
using engine::SceneManager;
namespace fs = std::filesystem;

class MenuScenesTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The main menu stays below the menus, as in the game.
        World().CreateScene("Main Menu Stand-in");
        door = Create("Menu Door")->AddComponent<LoadoutMenuDoor>();
    }
    void Open(const std::string& scene) {
        door->OpenMenu(scene);
        Step();
    }
    void Close(const std::string& scene) {
        ASSERT_TRUE(SceneManager::UnloadScene(scene));
        Step();
    }
    // Presses the named button of the open menu.
    void Press(const std::string& name) {
        engine::GameObject* o = engine::GameObject::Find(name);
        ASSERT_NE(o, nullptr) << name;
        o->GetComponent<engine::Button>()->Press();
        Step();
    }
    static bool IsShown(const std::string& name) {
        const engine::GameObject* o = engine::GameObject::Find(name);
        return o && o->IsActiveInHierarchy();
    }
    // No content or wiring complaint: unknown fields, missing operations, skipped steps.
    void ExpectNoWarnings() {
        for (const engine::LogLine& line : Log().Lines()) {
            if (line.text.find("[SYNC DATA MANAGER]") != std::string::npos) continue; // no level list here
            EXPECT_EQ(line.severity, engine::LogSeverity::Information) << line.text;
        }
    }

    LoadoutMenuDoor* door = nullptr;
};

TEST_F(MenuScenesTest, TheWeaponMenuShowsOnTheNextVisitWhatItSaved) {
    SignIn();
    Open("WeaponLoadoutMenu");
    EXPECT_TRUE(IsShown("L2 Primary Blender Gun")) << "the stored code shows";
    EXPECT_TRUE(IsShown("L2 Secondary Rifle Gun"));
    for (const char* button : {"Loadout 2", "Loadout 2 Secondary", "Shotgun", "Back"}) Press(button);
    Step();
    EXPECT_TRUE(IsShown("L2 Secondary Shotgun"));
    EXPECT_FALSE(IsShown("L2 Secondary Rifle Gun"));
    Press("Save");
    Step(2);
    EXPECT_EQ(store->LoadoutString, "03_14_03_16_03_14_03_14>1");
    ExpectNoWarnings();

    Close("WeaponLoadoutMenu");
    ResetMenuFlags(); // a new run: the shown code alone decides
    Open("WeaponLoadoutMenu");
    EXPECT_TRUE(IsShown("L2 Secondary Shotgun"));
    EXPECT_FALSE(IsShown("L2 Secondary Rifle Gun"));
    EXPECT_TRUE(IsShown("Loadout 1 In Use"));
    // The new copy took over from the saver of the unloaded menu, and saves again.
    ASSERT_NE(LoadoutSaver::Instance(), nullptr);
    EXPECT_EQ(LoadoutSaver::Instance()->gameObject->name, "Weapon Loadout Saver");
    Press("Save");
    EXPECT_EQ(WritesOf(ClientUserDataManager::EquippedItemsKey).size(), 2u);
}

TEST_F(MenuScenesTest, TheCostumeMenuShowsOnTheNextVisitWhatItSaved) {
    SignIn();
    Open("CostumeLoadoutMenu");
    for (const char* button : {"Loadout 3 Tab", "Change Costume", "Angel", "Use This Loadout"}) {
        engine::GameObject* o = nullptr;
        // Each loadout panel has its own "Change Costume"; the open one is the active one.
        for (engine::Button* b : engine::Object::FindObjectsOfType<engine::Button>()) {
            if (b->gameObject->name == button && b->gameObject->IsActiveInHierarchy()) o = b->gameObject;
        }
        ASSERT_NE(o, nullptr) << button;
        o->GetComponent<engine::Button>()->Press();
        Step(2);
    }
    EXPECT_TRUE(IsShown("Loadout 3 Angel"));
    Press("Save");
    Step(2);
    EXPECT_EQ(store->costumeString, "01;01;02;01>3");
    ExpectNoWarnings();

    Close("CostumeLoadoutMenu");
    Open("CostumeLoadoutMenu");
    // Loadout 3's panel is closed again; its thumbnails show the saved skin once it opens.
    ASSERT_NE(CharacterSaver::Instance(), nullptr);
    EXPECT_EQ(Shown(CharacterSaver::Instance()->thirdLoadoutSetCostumeThumbnail), std::vector<int>{1});
    EXPECT_EQ(Shown(CharacterSaver::Instance()->CLoadoutSelectionChoice), std::vector<int>{2});
    EXPECT_EQ(engine::Object::FindObjectOfType<CharacterManagementController>()->loadout3CostumeIndex, 1);
}

TEST_F(MenuScenesTest, TheDoorOpensAMenuOnceAndItsMainMenuButtonClosesIt) {
    const int before = SceneManager::SceneCount();
    Open("WeaponLoadoutMenu");
    Open("WeaponLoadoutMenu");
    EXPECT_EQ(SceneManager::SceneCount(), before + 1);
    Press("Main Menu");
    EXPECT_EQ(SceneManager::GetSceneByName("WeaponLoadoutMenu"), nullptr);
}

TEST_F(MenuScenesTest, TheRosterIsTheGunItemsInIDOrder) {
    ItemDatabase::Initialise();
    for (int position = 0; position < WeaponRoster::GunCount; ++position) {
        const auto item = ItemDatabase::GetItemByID(position + 1);
        ASSERT_NE(item, nullptr) << position;
        std::string stem = item->displayName;
        std::erase(stem, ' ');
        EXPECT_EQ(stem, WeaponRoster::At(position).flagStem);
    }
}

TEST_F(MenuScenesTest, TheTestEditorsLiveOnlyInTheDeveloperScene) {
    const fs::path content = WRENFALL_SOURCE_CONTENT_DIR;
    std::ifstream buildFile(content / "scenes" / "build.json");
    const auto build = nlohmann::json::parse(buildFile).at("scenes");
    EXPECT_EQ(std::find(build.begin(), build.end(), "LoadoutTestEditors"), build.end());
    for (const auto& file : fs::recursive_directory_iterator(content)) {
        if (file.path().extension() != ".json" || file.path().stem() == "LoadoutTestEditors") continue;
        std::ifstream in(file.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.find("TestEditLoadoutLocally"), std::string::npos) << file.path();
        EXPECT_EQ(text.find("TestEditLoudoutPanel"), std::string::npos) << file.path();
    }
    // The developer scene itself still builds cleanly.
    ASSERT_TRUE(SceneManager::LoadScene("LoadoutTestEditors", engine::LoadSceneMode::Additive));
    Step();
    for (const engine::LogLine& line : Log().Lines()) {
        EXPECT_EQ(line.text.find("could not"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("unknown"), std::string::npos) << line.text;
    }
}

} // namespace
