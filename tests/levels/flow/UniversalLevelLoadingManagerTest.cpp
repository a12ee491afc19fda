/*
 * Drives the name-based menu from button press to loaded scene. A marked menu entry gives a level
 * name, a button action hands that scene to the queue, and stepped frames let the queue do its
 * loading before the checks read the scene list and the log. One level container is shared by the
 * tests and the record store, so the order of its names decides what follows what. Continue and
 * Retry start from the active scene, so those tests make Level 1 active themselves before pressing
 * the button.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LevelLoaderFixture.hpp"
#include "account/ClientUserDataManager.hpp"
#include "engine/Scene.hpp"
#include "levels/flow/GameLevelsContainer.hpp"
#include "levels/flow/MainMenuUIManager.hpp"
#include "levels/flow/SceneManagementManager.hpp"
#include "levels/flow/UniversalLevelLoadingManager.hpp"

namespace {

using namespace flowtest;
using engine::SceneManager;
using Project::Utility::SceneManagementManager;

// The name-based menu: levels 1 to 3 by name in the record store's level list, a menu
// with one selection entry per level, the queue and its overlay.
class UniversalLevelLoadingManagerTest : public LevelLoaderFixture {
protected:
    void SetUp() override {
        LevelLoaderFixture::SetUp();
        container = std::make_shared<GameLevelsContainer>();
        container->MAIN_MENU = "Menu";
        container->levels = {"Level 1", "Level 2", "Level 3"};
        Write("scenes/Menu.json", R"({"roots": [{"name": "Menu ground"}]})");
        store = Create("Account")->AddComponent<ClientUserDataManager>();
        store->levelsContainer = container;

        // Loaded straight through SceneManager and not through the queue. Later tests depend on
        // this: the queue refuses to unload a scene it did not load, so Menu stays beside the
        // levels.
        ASSERT_TRUE(SceneManager::LoadScene("Menu"));
        Step(1);
        engine::GameObject* loaderObject = Create("Universal loader");
        menuLoader = loaderObject->AddComponent<UniversalLevelLoadingManager>();
        engine::GameObject* overlayObject = Create("Overlay");
        overlayObject->transform->SetParent(loaderObject->transform, false);
        overlay = overlayObject->AddComponent<LoadingScreen>();
        // The overlay starts hidden, so finding it active after a button press proves that the
        // press turned it on.
        overlayObject->SetActive(false);
        menuLoader->loadingScreen = overlay;
        Create("Queue")->AddComponent<SceneManagementManager>();

        engine::GameObject* menuObject = Create("Menu UI");
        selection = menuObject->AddComponent<MainMenuUIManager>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* entry = Child(menuObject, "Entry " + std::to_string(i + 1));
            // The mark has to stay the first child of its entry, because Select reaches it with
            // GetChild(0). An active mark means the entry is selected.
            Child(entry, "Selected mark")->SetActive(false);
            selection->levelSelectedGO.emplace_back(entry);
        }
    }
    // Takes a zero-based position, so Select(0) marks Level 1. Earlier marks are left on, which
    // lets a test have several entries selected at once.
    void Select(int position) {
        selection->levelSelectedGO[position]->transform->GetChild(0)->gameObject->SetActive(true);
    }
    // Gives an empty string when no scene is active, so a comparison fails cleanly instead of
    // dereferencing null.
    std::string ActiveScene() {
        engine::Scene* s = SceneManager::GetActiveScene();
        return s ? s->name : "";
    }

    std::shared_ptr<GameLevelsContainer> container;
    engine::Ref<ClientUserDataManager> store;
    engine::Ref<UniversalLevelLoadingManager> menuLoader;
    engine::Ref<MainMenuUIManager> selection;
};

TEST(GameLevelsContainerTest, TheNextLevelFollowsTheSceneAndTheMenuComesAfterTheLast) {
    GameLevelsContainer container;
    container.MAIN_MENU = "FinalMainMenu";
    container.levels = {"A", "B", "C"};
    EXPECT_EQ(container.NextLevelNameAfter("B"), "C");
    EXPECT_EQ(container.NextLevelNameAfter("C"), "FinalMainMenu");
    // A name that is not in the list leads to the first level, which is what a continue from the
    // menu scene would get.
    EXPECT_EQ(container.NextLevelNameAfter("Elsewhere"), "A");
    container.levels.clear();
    EXPECT_EQ(container.NextLevelNameAfter("Elsewhere"), "FinalMainMenu") << "nothing to play: back to the menu";
}

TEST_F(UniversalLevelLoadingManagerTest, TheSelectedEntryNamesItsLevelAndNoneNamesNothing) {
    EXPECT_EQ(selection->GetCurrentSelectedLevelName(), "");
    EXPECT_TRUE(Log().Contains("why there is no UI currently selected"));
    // Marked in reverse order on purpose: position 1 wins over position 2 because the entries are
    // searched in list order, not in the order of marking.
    Select(2);
    Select(1);
    EXPECT_EQ(selection->GetCurrentSelectedLevelName(), "Level 2") << "the first selected entry";
}

TEST_F(UniversalLevelLoadingManagerTest, PlayWithoutASelectionKeepsTheMenu) {
    menuLoader->BTN_ACTION_PLAY();
    EXPECT_TRUE(Log().Contains("BTN_ACTION_PLAY"));
    // Five frames give a wrongly queued load time to show up as a second scene.
    Step(5);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_TRUE(engine::GameObject::Find("Menu UI"));
}

TEST_F(UniversalLevelLoadingManagerTest, PlayLoadsTheSelectionAndTheMenuSceneStaysSinceTheQueueDidNotLoadIt) {
    Select(0);
    menuLoader->BTN_ACTION_PLAY();
    // Checked before any step, so the overlay must come on within the button call itself. After
    // the load it has to be off again.
    EXPECT_TRUE(overlay->gameObject->IsActiveSelf());
    Step(8);
    EXPECT_TRUE(SceneManager::GetSceneByName("Level 1"));
    EXPECT_FALSE(overlay->gameObject->IsActiveSelf());
    EXPECT_TRUE(SceneManager::GetSceneByName("Menu"));
    EXPECT_TRUE(Log().Contains("Failed to unload level (Menu)"));
}

TEST_F(UniversalLevelLoadingManagerTest, ContinueLoadsTheLevelAfterTheActiveSceneAndUnloadsTheOneItQueued) {
    Select(0);
    menuLoader->BTN_ACTION_PLAY();
    Step(8);
    // With Menu still active, Continue would look up a name outside the list and arrive at Level 1
    // again instead of Level 2.
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("Level 1"));
    menuLoader->BTN_ACTION_CONTINUE();
    Step(8);
    EXPECT_TRUE(SceneManager::GetSceneByName("Level 2"));
    EXPECT_FALSE(SceneManager::GetSceneByName("Level 1")) << "the queue had loaded it";
    EXPECT_TRUE(Log().Contains("scene unloaded with name Level 1"));
}

TEST_F(UniversalLevelLoadingManagerTest, RetryLoadsTheActiveSceneAgainAndTheOlderCopyGoes) {
    Select(0);
    menuLoader->BTN_ACTION_PLAY();
    Step(8);
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("Level 1"));
    menuLoader->BTN_ACTION_RETRY();
    EXPECT_TRUE(Log().Contains("BTN_ACTION_RETRY"));
    Step(8);
    // Both copies carry the same scene name, so a lookup by name could not tell whether the older
    // one went. Counting them can.
    EXPECT_EQ(Copies(1), 1);
    EXPECT_EQ(ActiveScene(), "Level 1");
    EXPECT_TRUE(SceneManager::GetSceneByName("Menu"));
}

} // namespace
