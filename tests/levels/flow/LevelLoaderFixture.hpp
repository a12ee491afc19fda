/*
 * Lets tests drive the story loader frame by frame on tiny scenes. SetUp points the content path
 * at a fresh temporary folder and writes the level files; a test may then overwrite some of them,
 * call RecordLoaded if it needs stored progress, and call BuildMenu, in that order, so that
 * components start with everything in place. Play, UseLevels and Renumber move the loader and its
 * list along, and Copies, Loaded, Button and Stars read the outcome. Most objects are held in
 * Refs, which turn empty on destruction, so a test can check whether one survived a scene load.
 */
#pragma once
// A small menu built in code around the story loader: the loader's object
// (tagged "LevelLoader") with the level list, menu UI, a seven-button map,
// the menu camera and the overlay as children; the game manager with its HUD
// and joystick; and the in-game canvas. Level scenes are one-object files in
// a temporary content folder, so loads and unloads go through the scene manager.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "account/CacheManager.hpp"
#include "account/ClientUserDataManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "levels/flow/GameManager.hpp"
#include "levels/flow/GamePlayUI.hpp"
#include "levels/flow/LevelLoader.hpp"
#include "levels/flow/LevelRating.hpp"
#include "levels/flow/LevelSaveData.hpp"
#include "levels/flow/LevelSelectManager.hpp"
#include "levels/flow/LoadingScreen.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/backend/TestBackend.hpp"
#include "support/WorldFixture.hpp"

namespace flowtest {

using namespace Tallowick::Wrenfall;
using Rating = Enumerators::LevelRating;

class LevelLoaderFixture : public support::WorldFixture {
protected:
    // One button for each entry of the loader's own list, whose sixth and seventh entries have IDs
    // 9 and 13 until the list is renumbered.
    static constexpr int ButtonCount = 7;

    void SetUp() override {
        support::WorldFixture::SetUp();
        // mkdtemp writes the chosen name over the X characters in place, so it needs this writable
        // string and not a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "wrenfall-flow-XXXXXX").string();
        content_ = ::mkdtemp(pattern.data());
        engine::DataFolder::SetContentPath(content_);
        engine::Resources::UnloadUnusedAssets();
        // The time scale is global. Resetting it here and in TearDown keeps a test that pauses the
        // game from slowing or stopping the next one.
        engine::Time::timeScale = 1.0f;
        // Both numberings need files: 9 and 13 for the list as it comes, 6 and 7 for the
        // renumbered one. Level 8 is left out on purpose of the missing-scene test, which relies
        // on its absence.
        for (int id : {1, 2, 3, 4, 5, 6, 7, 9, 13}) WriteLevelScene(id);
    }
    void TearDown() override {
        // The client was given the address of this fixture's backend member, so it has to let go
        // before the fixture is destroyed.
        platform::BackendClient::Install(nullptr);
        CacheManager::Unbind();
        support::WorldFixture::TearDown();
        engine::Time::timeScale = 1.0f;
        engine::Resources::UnloadUnusedAssets();
        engine::DataFolder::Reset();
        // The error_code overload keeps a failed clean-up from throwing out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(content_, ignored);
    }

    // Makes the parent folders as needed and replaces a file that is already there, which is how a
    // test swaps a level scene from SetUp for its own.
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::path p = content_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // The root's name differs from the scene's by the word "ground", so Copies can count level
    // contents by object name.
    void WriteLevelScene(int id) {
        Write("scenes/Level " + std::to_string(id) + ".json",
              R"({"roots": [{"name": "Level )" + std::to_string(id) + R"( ground"}]})");
    }

    // A record store on the test backend whose record has loaded with these progress strings.
    void RecordLoaded(const std::string& unlock, const std::string& complete) {
        // The strings and the four ready flags are set by hand instead of waiting for backend
        // replies. No frame passes in between, so a menu built afterwards starts with the record
        // already complete.
        CacheManager::Unbind();
        platform::BackendClient::Install(&backend);
        store = Create("ClientUserDataManager")->AddComponent<ClientUserDataManager>();
        store->MyEntity = BackendEntity("FLOWPLAYER", "title_player_account");
        CacheManager::Init("FLOWPLAYER", "0f1e2d3c4b5a69788796a5b4c3d2e1f0");
        store->LevelUnlockedData = unlock;
        store->LevelCompletedData = complete;
        store->isUserDataReady = store->isUserInventoryReady = store->isTitleDataReady = store->isPlayerSegmentsReady =
            true;
    }
    // 25 characters: these, then `fill`.
    static std::string Progress(const std::string& front, char fill = '0') {
        // Progress("000003") is those six characters and 19 zeros. The front must not exceed 25
        // characters: the subtraction is unsigned and would wrap to a huge length.
        return front + std::string(25 - front.size(), fill);
    }

    // The menu, the game manager and the canvas; `frames` frames later every Start has run.
    void BuildMenu(bool withMap = true, int frames = 1) {
        engine::GameObject* loaderObject = Create("LevelLoader");
        loaderObject->tag = "LevelLoader";
        loader = loaderObject->AddComponent<LevelLoader>();
        levels = loaderObject->AddComponent<LevelSaveData>();

        menuUI = Child(loaderObject, "Menu UI");
        menuCamera = Child(loaderObject, "Menu Camera")->AddComponent<engine::Camera>();

        engine::GameObject* overlayObject = Child(loaderObject, "Loading Screen");
        overlay = overlayObject->AddComponent<LoadingScreen>();
        overlay->progressSlider = Child(overlayObject, "Progress")->AddComponent<engine::Slider>();
        // The overlay starts hidden, so finding it active means that a load has put it up.
        overlayObject->SetActive(false);

        loader->menuUI = menuUI;
        loader->menuCamera = menuCamera;
        loader->loadingScreen = overlay;
        // Without a map the loader's levelMap stays empty, which lets a test choose levels with no
        // buttons at all.
        if (withMap) {
            BuildMap(loaderObject);
            loader->levelMap = map;
        }

        engine::GameObject* gameObject = Create("GameManager");
        gameObject->tag = "GameManager";
        game = gameObject->AddComponent<GameManager>();
        // These two belong to the game manager and are separate from the canvas's own HUD below;
        // the tests check both sets.
        game->_HUD = Create("Game HUD");
        game->_joyStick = Create("Joystick");

        engine::GameObject* canvasObject = Create("In-game canvas");
        canvas = canvasObject->AddComponent<GamePlayUI>();
        canvas->HUD = Child(canvasObject, "HUD");
        canvas->menuHolders = Child(canvasObject, "Menu holders");
        // The first frame comes after all references are assigned, so no Start sees a half-built
        // menu.
        Step(frames);
    }

    void BuildMap(engine::GameObject* parent) {
        engine::GameObject* mapObject = Child(parent, "Level map");
        map = mapObject->AddComponent<LevelSelectManager>();
        map->commonUnlockedSprite = "Sprites/Unlocked";
        map->commonCompletedSprite = "Sprites/Completed";
        map->levelUnlockedEffect = Child(mapObject, "Unlock effect");
        map->levelUnlockedEffect->SetActive(false);
        map->levelUnlockText = Child(mapObject, "Unlock text");
        map->levelUnlockText->AddComponent<engine::Text>();
        for (int i = 0; i < ButtonCount; ++i) {
            engine::GameObject* button = Child(mapObject, "Button " + std::to_string(i + 1));
            auto* image = button->AddComponent<engine::Image>();
            image->sprite = "Sprites/Locked";
            // Buttons begin locked and the particle begins off, while the stars are left on. A
            // star found inactive later was therefore switched off by the map's painting.
            button->AddComponent<engine::Toggle>()->interactable = false;
            auto* rating = button->AddComponent<LevelRating>();
            rating->newUnlockParticle = Child(button, "Particle");
            rating->newUnlockParticle->SetActive(false);
            rating->star1 = Child(button, "Star 1");
            rating->star2 = Child(button, "Star 2");
            rating->star3 = Child(button, "Star 3");
            // The map keeps the images in button order, and Button and Stars index this same list
            // from 0.
            map->forestLevelButtons.emplace_back(image);
        }
    }

    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* child = Create(name);
        child->transform->SetParent(parent->transform, false);
        return child;
    }

    // Replaces the list with levels of these IDs, the first unlocked.
    void UseLevels(std::vector<int> ids) {
        // Needs BuildMenu first, for the list, and at least one ID, because front() on an empty
        // vector is undefined.
        levels->Levels.clear();
        for (int id : ids) levels->Levels.push_back(std::make_shared<Level>(id, ""));
        levels->Levels.front()->SetUnlocked(true);
    }
    // What the progress cache does once the record has arrived.
    void Renumber() {
        // The ID becomes the position counted from 1, so the sixth entry changes from 9 to 6 and
        // from then on loads the scene "Level 6".
        for (std::size_t i = 0; i < levels->Levels.size(); ++i) levels->Levels[i]->SetId(static_cast<int>(i) + 1);
    }

    // Plays a level from the map: button, PLAY, frames until the load is through.
    void Play(int id) {
        // The choice has to come before PLAY, which loads whatever level was chosen last. The ID
        // must be in the list and have a scene file, or the menu stays or comes back.
        loader->UpdateSceneIndex("Level " + std::to_string(id));
        loader->BTN_ACTION_PLAY();
        FinishLoads();
    }
    void FinishLoads(int frames = 10) { Step(frames); }

    // Looks through the whole world and not one scene, so it gives 2 while a retry has the old and
    // the fresh copy side by side.
    int Copies(int id) {
        const std::string root = "Level " + std::to_string(id) + " ground";
        int n = 0;
        World().ForEachGameObject([&](engine::GameObject& o) { n += o.name == root; });
        return n;
    }
    bool Loaded(const std::string& scene) { return engine::SceneManager::GetSceneByName(scene) != nullptr; }
    // Takes a position from 0, not a level ID: Button(5) is the sixth button, for level 9 or, once
    // renumbered, level 6.
    engine::Image& Button(int position) { return *map->forestLevelButtons[static_cast<std::size_t>(position)]; }
    LevelRating& Stars(int position) { return *Button(position).GetComponent<LevelRating>(); }

    std::filesystem::path content_;
    platform::TestBackend backend;
    // Stays null until RecordLoaded has been called.
    ClientUserDataManager* store = nullptr;
    engine::Ref<LevelLoader> loader;
    engine::Ref<LevelSaveData> levels;
    engine::Ref<engine::GameObject> menuUI;
    engine::Ref<engine::Camera> menuCamera;
    engine::Ref<LoadingScreen> overlay;
    engine::Ref<LevelSelectManager> map;
    engine::Ref<GameManager> game;
    engine::Ref<GamePlayUI> canvas;
};

} // namespace flowtest
