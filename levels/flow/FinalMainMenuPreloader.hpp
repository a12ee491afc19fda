#pragma once
// Loads the main menu scene held as a scene reference, and can keep
// preloaded scene loads to activate later.

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/scene/AsyncOperation.hpp"

namespace Tallowick::Wrenfall {

class FinalMainMenuPreloader : public engine::Behaviour {
public:
    static constexpr int loadPriority = 100;

    FinalMainMenuPreloader();

    // The last one created.
    static FinalMainMenuPreloader* instance();

    // The main menu scene's name.
    std::string finalMainMenuSceneReference = "FinalMainMenu";
    std::vector<std::shared_ptr<engine::AsyncOperation>> preloadedScenes;
    bool loadSceneAfterPreloading = false;

    void Awake() override;

    void LoadFinalMainMenuScene();
    // A preloaded scene is ready: activate it now, or keep it for later.
    void OnScenePreloaded(const std::shared_ptr<engine::AsyncOperation>& handle);

private:
    static inline engine::Ref<FinalMainMenuPreloader> instance_;
};

} // namespace Tallowick::Wrenfall
