#pragma once
// The first scene: after 6 seconds it loads the sign-in scene additively with
// activation held and, once loading reaches 0.8, shows the continue button,
// which hands over to the sign-in scene and removes "SplashScreen".

#include <memory>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/scene/AsyncOperation.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class SplashScreenScript : public engine::Behaviour {
public:
    static constexpr const char* splashSceneName = "SplashScreen";
    static constexpr const char* signInSceneName = "BackendAuthScene (FMM)";
    static constexpr float waitSeconds = 6.0f;
    static constexpr float readyProgress = 0.8f;

    SplashScreenScript();

    // Its object carries the pointer event trigger bound to LoadMenu.
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::GameObject> loadingText;
    std::shared_ptr<engine::AsyncOperation> sceneToLoad;

    void Start() override;
    // The continue button.
    void LoadMenu();

private:
    engine::Routine LoadSignInScene();
    void SetButtonTriggerEnabled(bool enabled);
    bool handedOver_ = false;
};

} // namespace Tallowick::Wrenfall
