/*
 * Starts the asynchronous load of the scene named in finalMainMenuSceneReference, and sorts the
 * preloaded scene loads handed to it. loadSceneAfterPreloading decides whether such a load is
 * activated at once or stored in preloadedScenes. Awake publishes the object through a static
 * reference, which is how other code reaches it.
 */
#include "levels/flow/FinalMainMenuPreloader.hpp"

#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/scene/SceneManager.hpp"

namespace Tallowick::Wrenfall {

using engine::Debug;

namespace {
const auto registration =
    engine::Register<FinalMainMenuPreloader>("FinalMainMenuPreloader")
        .Field("finalMainMenuSceneReference", &FinalMainMenuPreloader::finalMainMenuSceneReference)
        .Field("loadSceneAfterPreloading", &FinalMainMenuPreloader::loadSceneAfterPreloading);
} // namespace

FinalMainMenuPreloader::FinalMainMenuPreloader() {
    RegisterOperation("LoadFinalMainMenuScene", [this] { LoadFinalMainMenuScene(); });
}

FinalMainMenuPreloader* FinalMainMenuPreloader::instance() { return instance_.Get(); }

void FinalMainMenuPreloader::Awake() { instance_ = this; }

void FinalMainMenuPreloader::LoadFinalMainMenuScene() {
    auto operation = engine::SceneManager::LoadSceneAsync(finalMainMenuSceneReference, engine::LoadSceneMode::Single);
    operation->priority = loadPriority;
    Debug::Log("please load FinalMainMenu scene");
}

void FinalMainMenuPreloader::OnScenePreloaded(const std::shared_ptr<engine::AsyncOperation>& handle) {
    Debug::Log(std::string("loadSceneAfterPreloading is ") + (loadSceneAfterPreloading ? "True" : "False"));
    // A null handle stops here, after the flag has been logged, so none is dereferenced below or
    // stored in preloadedScenes.
    if (!handle) return;
    if (!loadSceneAfterPreloading) {
        // The stored handle keeps its allowSceneActivation setting untouched.
        preloadedScenes.push_back(handle);
        return;
    }
    Debug::Log("Active scene");
    handle->allowSceneActivation = true;
    handle->OnCompleted([](engine::AsyncOperation&) { Debug::Log("FinalMainMenu scene loaded"); });
}

} // namespace Tallowick::Wrenfall
