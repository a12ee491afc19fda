/*
 * Loads a match map on top of the scenes already open and, once that succeeds, records its name
 * before running the caller's callback; a failed load changes nothing and calls nobody.
 */
#include "StandInMatchLoader.hpp"

#include <utility>

#include "engine/scene/SceneManager.hpp"

namespace Tallowick::Wrenfall::TestSupport {

void StandInMatchLoader::LoadMap(const std::string& sceneName, std::function<void()> onLoaded) {
    const auto load = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    load->OnCompleted([self = engine::Ref<StandInMatchLoader>(this), sceneName,
                       onLoaded = std::move(onLoaded)](engine::AsyncOperation& done) {
        if (done.HasFailed() || !self) return;
        self->loadedMap = sceneName;
        if (onLoaded) onLoaded();
    });
}

} // namespace Tallowick::Wrenfall::TestSupport
