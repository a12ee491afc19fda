/*
 * Exercises the scene-load queue together with the menu loader that holds the loading overlay.
 * Tests queue levels by name, step the world while the scene manager loads them, then compare
 * callbacks, overlay state and the queue's own lists. The queue unloads by its record of what it
 * loaded, not by what is in the game, and several checks turn on that difference.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelLoaderFixture.hpp"
#include "levels/flow/SceneManagementManager.hpp"
#include "levels/flow/UniversalLevelLoadingManager.hpp"

namespace {

using namespace flowtest;
using Project::Utility::SceneManagementManager;

class SceneManagementManagerTest : public LevelLoaderFixture {
protected:
    void SetUp() override {
        LevelLoaderFixture::SetUp();
        engine::GameObject* loaderObject = Create("Universal loader");
        menuLoader = loaderObject->AddComponent<UniversalLevelLoadingManager>();
        engine::GameObject* overlayObject = Create("Overlay");
        overlay = overlayObject->AddComponent<LoadingScreen>();
        overlayObject->SetActive(false);
        // The overlay is given to the loader alone and starts hidden, so the queue has no
        // reference of its own here, and an overlay seen active must have been shown by a load.
        menuLoader->loadingScreen = overlay;
        queue = Create("Queue")->AddComponent<SceneManagementManager>();
    }
    engine::Ref<UniversalLevelLoadingManager> menuLoader;
    engine::Ref<SceneManagementManager> queue;
};

TEST_F(SceneManagementManagerTest, LoadsFinishingInOneFrameCompleteLastQueuedFirstAndEachHidesTheOverlay) {
    std::vector<std::string> completed;
    std::vector<bool> overlayUpAtCallback;
    // Notes the overlay's state at the moment of the callback. The first value is true, so a
    // callback runs before its own completion hides the overlay.
    auto note = [&](const std::string& name) {
        completed.push_back(name);
        overlayUpAtCallback.push_back(overlay->gameObject->IsActiveSelf());
    };
    queue->LoadLevel("Level 1", note, true);
    queue->LoadLevel("Level 2", note, false);
    EXPECT_TRUE(overlay->gameObject->IsActiveSelf());
    // The scene manager activates one load a frame; held back, the queue sees both done at once.
    queue->SetEnabled(false);
    // Sampled after every step because the value sought is passed on the way: a load progress of
    // 0.6 is shown as 0.6 / 0.9, about 0.667.
    std::vector<float> shown;
    for (int i = 0; i < 8; ++i) {
        Step(1);
        shown.push_back(overlay->GetProgress());
    }
    ASSERT_TRUE(engine::SceneManager::GetSceneByName("Level 2"));
    EXPECT_TRUE(completed.empty());
    queue->SetEnabled(true);
    Step(1);
    // Both loads were finished when the queue was enabled again, and one step completed them from
    // the back of the queue. Callers cannot count on callbacks in the order they queued.
    EXPECT_EQ(completed, (std::vector<std::string>{"Level 2", "Level 1"}));
    // The first completion hid the overlay; the second found it hidden and hid it again.
    EXPECT_EQ(overlayUpAtCallback, (std::vector<bool>{true, false}));
    EXPECT_FALSE(overlay->gameObject->IsActiveSelf());
    EXPECT_EQ(queue->m_CurrentlyLoadedScenes, (std::vector<std::string>{"Level 2", "Level 1"}));
    EXPECT_TRUE(queue->m_LevelsLoading.empty());
    EXPECT_THAT(shown, testing::Contains(testing::FloatNear(0.6f / 0.9f, 1e-5f))) << "progress / 0.9";
}

TEST_F(SceneManagementManagerTest, OnlyScenesItLoadedCanBeUnloadedAndALoadedOneLoadsAgain) {
    queue->UnLoadLevel("Untitled");
    EXPECT_TRUE(Log().Contains(
        "Failed to unload level (Untitled), most likely was never loaded to begin with or was already unloaded."));
    queue->LoadLevel("Level 3", nullptr, false);
    Step(5);
    queue->LoadLevel("Level 3", nullptr, false);
    EXPECT_TRUE(Log().Contains("Current level (Level 3) is already loaded into the game."));
    Step(5);
    // The "already loaded" line is a notice and does not stop the load, so a second copy comes in.
    EXPECT_EQ(Copies(3), 2);
    queue->UnLoadLevel("Level 3");
    EXPECT_TRUE(Log().Contains("scene unloaded with name Level 3"));
    Step(3);
    EXPECT_EQ(Copies(3), 1);
    // One copy is still in the game, yet the call is refused, because the first unload already
    // took the name off the queue's record.
    queue->UnLoadLevel("Level 3");
    EXPECT_TRUE(Log().Contains("Failed to unload level (Level 3)"));
}

TEST_F(SceneManagementManagerTest, AMissingSceneIsLoggedWithoutItsCallback) {
    bool called = false;
    queue->LoadLevel(
        "Level 99", [&](const std::string&) { called = true; }, true);
    Step(3);
    EXPECT_FALSE(called);
    EXPECT_TRUE(Log().Contains("Level 99 did not load"));
    EXPECT_FALSE(overlay->gameObject->IsActiveSelf());
    EXPECT_TRUE(queue->m_CurrentlyLoadedScenes.empty());
}

TEST_F(SceneManagementManagerTest, TheFirstQueueWinsAndSurvivesSceneLoads) {
    // Held as a Ref, which turns empty once its object is destroyed. A raw pointer could not show
    // that the second queue was removed.
    engine::Ref<engine::GameObject> second = Create("Second queue");
    second->AddComponent<SceneManagementManager>();
    Step(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(SceneManagementManager::Instance(), queue.Get());
    EXPECT_EQ(Log().Count("SceneManagementManager: creating the scene-load queue on Second queue"), 2);
    engine::SceneManager::LoadScene("Level 1");
    Step(2);
    EXPECT_TRUE(queue);
    EXPECT_TRUE(menuLoader);
}

} // namespace
