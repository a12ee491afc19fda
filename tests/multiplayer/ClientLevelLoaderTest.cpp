// The match scene loader: the match scene over the lobby, the map with its
// completion, the way back that keeps only "FinalMainMenu" (taking the scene
// count once, loading the menu when it is gone), and the loader the
// connection owner makes when none exists.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Transform.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/AsyncOperation.hpp"
#include "engine/scene/SceneManager.hpp"
#include "levels/flow/LevelLoader.hpp"
#include "multiplayer/ClientLevelLoader.hpp"
#include "net/GlobalClientManager.hpp"
#include "support/TempFolder.hpp"
#include "support/WorldFixture.hpp"

using namespace Tallowick::Wrenfall;
using engine::LoadSceneMode;
using engine::SceneManager;

namespace {

class ClientLevelLoaderTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        for (const char* name : {"FinalMainMenu", "MultiGame", "PTB_1"}) {
            std::filesystem::create_directories(content.Path() / "scenes");
            std::ofstream(content.Path() / "scenes" / (std::string(name) + ".json"))
                << R"({"roots": [{"name": ")" << name << R"( root"}]})";
        }
        engine::DataFolder::SetContentPath(content.Path());
        loader = Create("ClientLevelLoader")->AddComponent<ClientLevelLoader>();
    }
    void TearDown() override {
        support::WorldFixture::TearDown();
        engine::DataFolder::Reset();
    }

    // The loaded scenes by name, in load order.
    static std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::SceneCount(); ++i) names.push_back(SceneManager::GetSceneAt(i)->name);
        return names;
    }
    // A match over the menu: the menu alone, then the match scene and its map beside it.
    void OpenMatch(const std::string& first) {
        ASSERT_TRUE(SceneManager::LoadScene(first, LoadSceneMode::Single));
        Step();
        if (first != "MultiGame") loader->LoadGameAssets();
        int completions = 0;
        std::string mapScene;
        loader->LoadMap("PTB_1", [&](engine::AsyncOperation& done) {
            ++completions;
            mapScene = done.GetScene() ? done.GetScene()->name : "";
        });
        EXPECT_EQ(completions, 0) << "the map loads over later frames";
        Step(6);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(mapScene, "PTB_1");
    }

    support::TempFolder content{"wrenfall-match-loading"};
    ClientLevelLoader* loader = nullptr;
};

TEST_F(ClientLevelLoaderTest, TheWayBackKeepsOnlyTheMainMenuAndShowsItsCamera) {
    engine::GameObject* levelObject = Create("LevelLoader");
    // The menu camera is the level loader's child, as in the menu, so it outlives the scenes.
    engine::GameObject* cameraObject = Create("Menu Camera");
    cameraObject->transform->SetParent(levelObject->transform);
    levelObject->AddComponent<LevelLoader>()->menuCamera = cameraObject->AddComponent<engine::Camera>();
    cameraObject->SetActive(false);
    OpenMatch("FinalMainMenu");
    ASSERT_EQ(Loaded(), (std::vector<std::string>{"FinalMainMenu", "MultiGame", "PTB_1"}));

    loader->LoadMainMenu();
    Step(4);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"FinalMainMenu"});
    EXPECT_TRUE(Log().Contains("active scene count is 3"));
    EXPECT_EQ(Log().Count("found final Main Menu, do not unloa it!"), 1);
    EXPECT_EQ(Log().Count("<b><color=#006e6e>[ClientLevelLoader]</color></b> [ClientLevelLoader] Unloading "), 2);
    EXPECT_EQ(Log().Count("Unloading FinalMainMenu"), 0);
    // Without the music and the matchmaking panel the rest still runs.
    EXPECT_EQ(Log().Count("not music player"), 1);
    EXPECT_EQ(Log().Count("why Simple1V1BackendMatchmakingUI.Instance will be null"), 1);
    EXPECT_TRUE(cameraObject->IsActiveSelf());
    EXPECT_EQ(ClientLevelLoader::Instance(), loader) << "the loader outlives the match";
}

TEST_F(ClientLevelLoaderTest, WithoutTheMainMenuEveryLoadedSceneIsAskedToUnloadAndTheMenuComesBack) {
    // As a quick-play match, loaded in single mode, leaves it.
    OpenMatch("MultiGame");
    ASSERT_EQ(Loaded(), (std::vector<std::string>{"MultiGame", "PTB_1"}));
    loader->LoadMainMenu();
    Step(4);
    EXPECT_TRUE(Log().Contains("active scene count is 2"));
    EXPECT_EQ(Log().Count("] Unloading MultiGame"), 1);
    EXPECT_EQ(Log().Count("] Unloading PTB_1"), 1);
    EXPECT_EQ(Log().Count("found final Main Menu"), 0);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"FinalMainMenu"});
    EXPECT_EQ(SceneManager::GetActiveScene(), SceneManager::GetSceneByName("FinalMainMenu"));
}

TEST_F(ClientLevelLoaderTest, AMapThatIsNoSceneCompletesAsAFailure) {
    bool failed = false;
    loader->LoadMap("CTFlag_1", [&](engine::AsyncOperation& done) { failed = done.HasFailed(); });
    Step(2);
    EXPECT_TRUE(failed);
}

TEST_F(ClientLevelLoaderTest, TheConnectionOwnerMakesALoaderOnlyWhenThereIsNone) {
    auto startOwner = [&] {
        auto* owner = Create("GlobalClientManager")->AddComponent<GlobalClientManager>();
        // The backend-testing mode connects only after sign-in: nothing goes out here.
        owner->UseBackendButtonLocallyDuringTesting = true;
        Step();
        return owner;
    };
    GlobalClientManager* owner = startOwner();
    EXPECT_EQ(Log().Count("creating levelloader"), 0) << "one exists";
    engine::Object::Destroy(owner->gameObject);
    engine::Object::Destroy(loader->gameObject);
    Step();
    ASSERT_EQ(ClientLevelLoader::Instance(), nullptr);

    startOwner();
    EXPECT_EQ(Log().Count("creating levelloader"), 1);
    ASSERT_NE(ClientLevelLoader::Instance(), nullptr);
    EXPECT_EQ(ClientLevelLoader::Instance()->gameObject->name, "ClientLevelLoader");
}

} // namespace
