/*
 * Follows the splash scene from its start to the hand-over to the sign-in scene. SetUp writes both
 * scenes as content files, and StartSplash loads the first and picks up its component and button.
 * After six seconds the splash starts loading the sign-in scene but holds it back; the button
 * appears once the load is far enough, and LoadMenu lets the scene in and drops the splash. Step
 * counts after the wait follow the progress the load reports frame by frame.
 */
#include <gtest/gtest.h>

#include "LevelLoaderFixture.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "levels/flow/SplashScreenScript.hpp"

namespace {

using namespace flowtest;
using engine::SceneManager;

// The first scene with the splash, its hidden continue button and the loading text, and a
// one-object sign-in scene beside it in the content folder.
class SplashScreenScriptTest : public LevelLoaderFixture {
protected:
    void SetUp() override {
        LevelLoaderFixture::SetUp();
        // The field values "button" and "loading" are the ids of the other two roots, which is how
        // the component gets its references. Renaming an id here means changing the field too.
        Write("scenes/SplashScreen.json", R"({"roots": [
            {"name": "Splash", "components": [{"type": "SplashScreenScript", "fields": {"button": "button", "loadingText": "loading"}}]},
            {"id": "button", "name": "Continue", "active": false, "components": [{"type": "EventTrigger"}]},
            {"id": "loading", "name": "Loading"}]})");
        Write("scenes/BackendAuthScene (FMM).json", R"({"roots": [{"name": "Sign-in page"}]})");
    }
    // Returns void because ASSERT macros need that. The hidden button is taken from the
    // component's own field.
    void StartSplash() {
        ASSERT_TRUE(SceneManager::LoadScene("SplashScreen"));
        Step(2);
        splash = engine::Object::FindObjectOfType<SplashScreenScript>();
        ASSERT_TRUE(splash);
        button = splash->button.Get();
    }
    bool Active(const std::string& scene) {
        engine::Scene* active = SceneManager::GetActiveScene();
        return active && active->name == scene;
    }
    engine::Ref<SplashScreenScript> splash;
    engine::Ref<engine::GameObject> button;
};

TEST_F(SplashScreenScriptTest, AfterSixSecondsTheSignInSceneLoadsHeldAndTheButtonShowsAtEightTenths) {
    StartSplash();
    EXPECT_FALSE(button->GetComponent<engine::EventTrigger>()->IsEnabled());
    // Together with the 10 steps allowed below, this brackets the six-second mark: nothing may
    // have started at this point, and the load must start soon after.
    pump_->StepSeconds(5.9f);
    EXPECT_FALSE(splash->sceneToLoad) << "nothing loads before six seconds";
    ASSERT_TRUE(pump_->StepUntil([&] { return static_cast<bool>(splash->sceneToLoad); }, 10));
    EXPECT_TRUE(Log().Contains("method called"));
    EXPECT_FALSE(splash->sceneToLoad->allowSceneActivation);

    // The load reports 0.3 and 0.6 first: the button stays hidden below 0.8.
    for (int i = 0; i < 2; ++i) {
        Step(1);
        EXPECT_LT(splash->sceneToLoad->GetProgress(), 0.8f);
        EXPECT_FALSE(button->IsActiveSelf());
    }
    Step(2);
    EXPECT_TRUE(Log().Contains("0.3"));
    EXPECT_TRUE(Log().Contains("0.6"));
    EXPECT_GE(splash->sceneToLoad->GetProgress(), 0.8f);
    EXPECT_TRUE(button->IsActiveSelf());
    EXPECT_TRUE(button->GetComponent<engine::EventTrigger>()->IsEnabled());
    EXPECT_FALSE(splash->loadingText->IsActiveSelf());
    // An operation that was not held would have activated its scene well within these 30 steps.
    Step(30);
    EXPECT_FALSE(SceneManager::GetSceneByName("BackendAuthScene (FMM)")) << "held until the button";
}

TEST_F(SplashScreenScriptTest, ContinueLeavesTheSignInSceneActiveAndTheSplashGone) {
    StartSplash();
    // Passes the six-second wait; the three steps after it bring the load far enough for the
    // button to show.
    pump_->StepSeconds(6.2f);
    Step(3);
    ASSERT_TRUE(button->IsActiveSelf());
    // The splash is the last loaded scene here: it can only go once the sign-in scene is in.
    EXPECT_TRUE(splash->CallOperation("LoadMenu"));
    EXPECT_TRUE(Log().Contains("Loads Now"));
    Step(3);
    EXPECT_FALSE(SceneManager::GetSceneByName("SplashScreen"));
    ASSERT_TRUE(SceneManager::GetSceneByName("BackendAuthScene (FMM)"));
    EXPECT_TRUE(Active("BackendAuthScene (FMM)"));
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    // This text in the log would mean that the splash was asked to unload while no other scene was
    // in yet.
    EXPECT_FALSE(Log().Contains("last loaded scene"));
    EXPECT_TRUE(engine::GameObject::Find("Sign-in page"));
}

TEST_F(SplashScreenScriptTest, AMissingSignInSceneKeepsTheSplashWithItsButtonHidden) {
    // SetUp has written the file, so it is removed before the splash starts and its load has
    // nothing to find.
    std::filesystem::remove(content_ / "scenes/BackendAuthScene (FMM).json");
    StartSplash();
    pump_->StepSeconds(6.2f);
    Step(5);
    EXPECT_TRUE(Log().Contains("the sign-in scene could not be loaded"));
    EXPECT_FALSE(button->IsActiveSelf());
    EXPECT_TRUE(SceneManager::GetSceneByName("SplashScreen"));
}

} // namespace
