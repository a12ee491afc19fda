// The developer pieces of match loading: the test-map buttons and the test
// maps they open, and the check of which first-loadout thumbnail is shown.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/SceneManager.hpp"
#include "multiplayer/ClientRoom.hpp"
#include "multiplayer/MPSaveTheLoadouts.hpp"
#include "multiplayer/MatchMapList.hpp"
#include "multiplayer/NetworkingLevelLoader.hpp"
#include "support/TempFolder.hpp"
#include "support/WorldFixture.hpp"

using namespace Tallowick::Wrenfall;

namespace {

// Each test creates a component on a fresh object, fills in its fields or calls it, and steps
// frames before reading scenes, fields or the log. The first test swaps the content folder for a
// temporary one and puts it back at the end, so the shipped maps test can load its scenes by the
// same names.
class MatchTestToolsTest : public support::WorldFixture {};

TEST_F(MatchTestToolsTest, EachTestMapButtonOpensItsMapAlone) {
    support::TempFolder content("wrenfall-test-maps");
    std::filesystem::create_directories(content.Path() / "scenes");
    for (const char* name : {"CTFlag_1", "PTB_1", "Lobby"})
        std::ofstream(content.Path() / "scenes" / (std::string(name) + ".json")) << R"({"roots": []})";
    engine::DataFolder::SetContentPath(content.Path());
    // Levels 1 and 3 share CTFlag_1, so the table holds three buttons but only two maps.
    const struct {
        const char* button;
        const char* map;
    } buttons[] = {{"OnLoadLevel1ButtonPressed", "CTFlag_1"},
                   {"OnLoadLevel2ButtonPressed", "PTB_1"},
                   {"OnLoadLevel3ButtonPressed", "CTFlag_1"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        // Starting from the lobby on each pass means the map found afterwards must come from this
        // press, not from the pass before.
        ASSERT_TRUE(engine::SceneManager::LoadScene("Lobby", engine::LoadSceneMode::Single));
        Step();
        engine::GameObject* object = Create("Test Maps");
        auto* maps = object->AddComponent<NetworkingLevelLoader>();
        ASSERT_TRUE(maps->CallOperation(b.button));
        Step();
        // A count of one shows the map replaced the lobby; an additive load would leave two
        // scenes. It is asserted because the next line dereferences scene 0.
        ASSERT_EQ(engine::SceneManager::SceneCount(), 1);
        EXPECT_EQ(engine::SceneManager::GetSceneAt(0)->name, b.map);
    }
    engine::DataFolder::Reset();
}

TEST_F(MatchTestToolsTest, TheFirstShownThumbnailIsKeptAndNoneShownKeepsTheLastPosition) {
    auto* check = Create("Check")->AddComponent<MPSaveTheLoadouts>();
    for (const char* name : {"Alien", "Balloon", "Blender", "Blower"}) {
        engine::GameObject* thumbnail = Create(name);
        thumbnail->SetActive(std::string(name) == "Blender" || std::string(name) == "Blower");
        check->firstLoadoutSetPrimaryWeapons.emplace_back(thumbnail);
    }
    // 9 lies outside the four-entry list, so reading 2 afterwards proves that the check wrote the
    // index.
    check->firstLoadoutSetActivePrimaryWeapon = 9;
    Step();
    EXPECT_EQ(check->firstLoadoutSetActivePrimaryWeapon, 2);
    // The names are Alien, Balloon and Blender. The first two are the hidden ones counted below,
    // and Blower is never reached although it is shown.
    EXPECT_EQ(Log().Count("item name "), 3) << "stops at the first shown";
    EXPECT_EQ(Log().Count("item state False"), 2);

    auto* none = Create("None")->AddComponent<MPSaveTheLoadouts>();
    none->firstLoadoutSetPrimaryWeapons.emplace_back(Create("Hidden"));
    none->firstLoadoutSetPrimaryWeapons.back()->SetActive(false);
    // With its only thumbnail hidden the check finds nothing, and 4 must survive instead of
    // falling back to 0.
    none->firstLoadoutSetActivePrimaryWeapon = 4;
    Step();
    EXPECT_EQ(none->firstLoadoutSetActivePrimaryWeapon, 4);
}

TEST_F(MatchTestToolsTest, TheShippedTestMapsAreMatchMapsWithAMapRoot) {
    const auto maps = engine::Resources::Load<MatchMapList>("data/MatchMaps");
    ASSERT_TRUE(maps);
    for (const char* map : {"CTFlag_1", "PTB_1"}) {
        SCOPED_TRACE(map);
        EXPECT_TRUE(maps->Contains(map));
        ASSERT_TRUE(engine::SceneManager::LoadScene(map, engine::LoadSceneMode::Single));
        Step();
        // The room instance is the evidence that the loaded map brought its root along.
        EXPECT_NE(ClientRoom::Instance(), nullptr);
    }
    // Checked after both loads, so a content message from either map fails the test.
    EXPECT_FALSE(Log().Contains("Content:"));
}

} // namespace
