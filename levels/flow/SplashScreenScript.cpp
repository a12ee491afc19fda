/*
 * Loads the sign-in scene behind the splash and switches over when the button is pressed. Start
 * disables the button's trigger and launches a coroutine, which waits, begins the load and polls
 * it once a frame before enabling the trigger. LoadMenu then lets the scene activate, and a
 * completion callback removes the splash. The two sides share sceneToLoad, which is empty until
 * the wait is over.
 */
#include "levels/flow/SplashScreenScript.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/NumberText.hpp"
#include "engine/Scene.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/EventTrigger.hpp"

namespace Tallowick::Wrenfall {

using engine::Debug;
using engine::SceneManager;

namespace {
const auto registration = engine::Register<SplashScreenScript>("SplashScreenScript")
                              .Field("button", &SplashScreenScript::button)
                              .Field("loadingText", &SplashScreenScript::loadingText);
} // namespace

SplashScreenScript::SplashScreenScript() {
    RegisterOperation("LoadMenu", [this] { LoadMenu(); });
}

void SplashScreenScript::SetButtonTriggerEnabled(bool enabled) {
    auto* trigger = button ? button->GetComponent<engine::EventTrigger>() : nullptr;
    if (trigger) trigger->SetEnabled(enabled);
}

void SplashScreenScript::Start() {
    SetButtonTriggerEnabled(false);
    StartCoroutine(LoadSignInScene());
}

engine::Routine SplashScreenScript::LoadSignInScene() {
    co_await engine::WaitForSeconds(waitSeconds);
    Debug::Log("method called");
    sceneToLoad = SceneManager::LoadSceneAsync(signInSceneName, engine::LoadSceneMode::Additive);
    // Holds the scene back so that it does not take over before the button is pressed.
    sceneToLoad->allowSceneActivation = false;
    while (true) {
        // Tested before the progress, so a failed load ends the coroutine instead of being polled
        // forever. The button's trigger then stays disabled.
        if (sceneToLoad->HasFailed()) {
            Debug::LogError("SplashScreen: the sign-in scene could not be loaded; staying on the splash");
            co_return;
        }
        const float progress = sceneToLoad->GetProgress();
        // At 0.79 the value is logged and the loop waits a frame; at 0.8 it ends.
        if (progress >= readyProgress) break;
        Debug::Log(engine::NumberText::ToString(progress));
        co_yield nullptr;
    }
    SetButtonTriggerEnabled(true);
    if (loadingText) loadingText->SetActive(false);
    if (button) button->SetActive(true);
}

void SplashScreenScript::LoadMenu() {
    // A second press does nothing, so the completion callback is registered once. A call during
    // the initial wait finds no operation and returns as well.
    if (handedOver_ || !sceneToLoad) return;
    handedOver_ = true;
    Debug::Log("Loads Now");
    sceneToLoad->allowSceneActivation = true;
    // The splash is the only loaded scene until the sign-in scene activates in a later frame,
    // and the last loaded scene cannot be unloaded; so it goes once the sign-in scene is in.
    sceneToLoad->OnCompleted([](engine::AsyncOperation& operation) {
        // The callback captures nothing and uses static names, so it does not need this component
        // to exist still.
        engine::Scene* signIn = operation.GetScene();
        if (!signIn) {
            Debug::LogError("SplashScreen: the sign-in scene did not activate; the splash stays");
            return;
        }
        // The sign-in scene becomes the active one first, so the scene being unloaded is no longer
        // active.
        SceneManager::SetActiveScene(signIn);
        SceneManager::UnloadScene(splashSceneName);
    });
}

} // namespace Tallowick::Wrenfall
