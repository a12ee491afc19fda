/*
 * Starts additive scene loads and finishes them from a per-frame poll. LoadLevel queues the
 * operation and starts a coroutine that feeds the overlay's progress bar; Update later takes
 * finished entries out, runs their callbacks and records the scene names. UnLoadLevel accepts only
 * names recorded that way. The overlay belongs to the level loader and is looked up at each use,
 * so it may be absent.
 */
#include "levels/flow/SceneManagementManager.hpp"

#include <algorithm>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/scene/SceneManager.hpp"
#include "levels/flow/LoadingScreen.hpp"
#include "levels/flow/UniversalLevelLoadingManager.hpp"

namespace Project::Utility {

using engine::Debug;
using Tallowick::Wrenfall::LoadingScreen;
using Tallowick::Wrenfall::UniversalLevelLoadingManager;

namespace {
const auto registration = engine::Register<SceneManagementManager>("SceneManagementManager");

LoadingScreen* Overlay() {
    UniversalLevelLoadingManager* loader = UniversalLevelLoadingManager::Instance();
    return loader ? loader->loadingScreen.Get() : nullptr;
}

// Removes the first match only and reports whether there was one.
bool Remove(std::vector<std::string>& names, const std::string& name) {
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return false;
    names.erase(it);
    return true;
}
} // namespace

SceneManagementManager* SceneManagementManager::Instance() { return instance_.Get(); }

void SceneManagementManager::Awake() {
    const std::string creating = "SceneManagementManager: creating the scene-load queue on " + gameObject->name;
    Debug::Log(creating);
    // A later manager destroys its own object and returns before it touches instance_, so the
    // first one keeps its queue.
    if (instance_ && instance_.Get() != this) {
        Debug::Log(creating);
        Destroy(gameObject);
        return;
    }
    instance_ = this;
    DontDestroyOnLoad(gameObject);
    m_LevelsLoading.clear();
    m_CurrentlyLoadedScenes.clear();
}

void SceneManagementManager::LoadLevel(const std::string& levelName,
                                       std::function<void(const std::string&)> onLevelLoaded,
                                       bool isShowingLoadingScreen) {
    // A recorded name does not stop the load. Its entry is dropped here and added again once the
    // new load has finished.
    if (Remove(m_CurrentlyLoadedScenes, levelName)) {
        Debug::Log("Current level (" + levelName + ") is already loaded into the game.");
    }
    auto operation = engine::SceneManager::LoadSceneAsync(levelName, engine::LoadSceneMode::Additive);
    StartCoroutine(LoadingBar(operation));
    m_LevelsLoading.push_back({operation, levelName, std::move(onLevelLoaded)});
    if (!isShowingLoadingScreen) return;
    if (LoadingScreen* overlay = Overlay()) {
        overlay->Show();
    } else {
        Debug::LogWarning("SceneManagementManager: no loading overlay to show for " + levelName);
    }
}

// The shared pointer is taken by value, so the operation stays alive here even after Update has
// erased its queue entry.
engine::Routine SceneManagementManager::LoadingBar(std::shared_ptr<engine::AsyncOperation> operation) {
    while (!operation->IsDone()) {
        if (LoadingScreen* overlay = Overlay()) {
            // A progress of 0.45 shows as 0.5, and 0.9 or more as full. The clamp matters: 1 / 0.9
            // is about 1.11, which SetProgress would take for a percentage and show as 0.011.
            overlay->SetProgress(engine::Mathf::Clamp01(operation->GetProgress() / 0.9f));
        }
        co_yield nullptr;
    }
}

// Runs for each finished or failed load, whether or not that load asked for the overlay, because
// the flag is not passed into the queue entry.
void SceneManagementManager::HideLoadingScreen() {
    if (LoadingScreen* overlay = Overlay()) {
        overlay->Hide();
    } else {
        Debug::LogWarning("SceneManagementManager: no loading overlay to hide");
    }
}

void SceneManagementManager::Update() {
    // Last queued first; a callback may queue more, which waits for the next frame.
    for (std::size_t i = m_LevelsLoading.size(); i-- > 0;) {
        if (!m_LevelsLoading[i].ao) {
            m_LevelsLoading.erase(m_LevelsLoading.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!m_LevelsLoading[i].ao->IsDone()) continue;
        // The entry is moved out and erased before its callback runs, because a callback that
        // calls LoadLevel can make the vector reallocate. With three entries and i = 1, the old
        // entry 2 slides to 1, a new one lands at 2, and the loop goes on to 0.
        LevelLoadingData data = std::move(m_LevelsLoading[i]);
        m_LevelsLoading.erase(m_LevelsLoading.begin() + static_cast<std::ptrdiff_t>(i));
        if (data.ao->HasFailed()) {
            // Its callback would take away the scene it was meant to replace.
            Debug::LogError("SceneManagementManager: " + data.sceneName + " did not load");
            HideLoadingScreen();
            continue;
        }
        data.ao->allowSceneActivation = true;
        // The new scene's name is recorded after the callback, so during the callback UnLoadLevel
        // does not yet find this load.
        if (data.onLevelLoaded) data.onLevelLoaded(data.sceneName);
        m_CurrentlyLoadedScenes.push_back(data.sceneName);
        HideLoadingScreen();
    }
}

void SceneManagementManager::UnLoadLevel(const std::string& levelName) {
    // The name leaves the list before the unload is requested, so a repeated call ends in the
    // warning.
    if (!Remove(m_CurrentlyLoadedScenes, levelName)) {
        Debug::LogWarning("Failed to unload level (" + levelName +
                          "), most likely was never loaded to begin with or was already unloaded.");
        return;
    }
    engine::SceneManager::UnloadSceneAsync(levelName);
    Debug::Log("scene unloaded with name " + levelName);
}

} // namespace Project::Utility
