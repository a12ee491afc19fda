/*
 * Turns the menu's play, continue and retry buttons into scene loads. Play and continue each find
 * a level name and share one path that hides the menu, queues the new scene and unloads the
 * previous one in a callback. Retry queues the active scene's own name and tells the two copies
 * apart by pointer. Awake has to run before Instance yields an object, and a load goes ahead only
 * while a SceneManagementManager instance exists.
 */
#include "levels/flow/UniversalLevelLoadingManager.hpp"

#include "account/ClientUserDataManager.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/World.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneManager.hpp"
#include "levels/flow/GameLevelsContainer.hpp"
#include "levels/flow/LevelSelectManager.hpp"
#include "levels/flow/LoadingScreen.hpp"
#include "levels/flow/MainMenuUIManager.hpp"
#include "levels/flow/SceneManagementManager.hpp"

namespace Tallowick::Wrenfall {

using engine::Debug;
using engine::SceneManager;
using Project::Utility::SceneManagementManager;

// The header names this struct as a friend, which lets it take the addresses of the protected
// menuUI and levelMap.
struct UniversalLevelLoadingManagerFields {
    static bool Register() {
        engine::Register<UniversalLevelLoadingManager>("UniversalLevelLoadingManager")
            .Field("loadingScreen", &UniversalLevelLoadingManager::loadingScreen)
            .Field("menuUI", &UniversalLevelLoadingManager::menuUI)
            .Field("levelMap", &UniversalLevelLoadingManager::levelMap)
            .Field("menuCamera", &UniversalLevelLoadingManager::menuCamera);
        return true;
    }
};

namespace {
// Initialising this constant runs the registration; the returned true exists only to give it a
// value.
const bool registration = UniversalLevelLoadingManagerFields::Register();

std::string ActiveSceneName() {
    engine::Scene* active = SceneManager::GetActiveScene();
    return active ? active->name : std::string();
}

SceneManagementManager* Queue() {
    SceneManagementManager* queue = SceneManagementManager::Instance();
    if (!queue) Debug::LogError("UniversalLevelLoadingManager: no scene-load queue");
    return queue;
}
} // namespace

UniversalLevelLoadingManager::UniversalLevelLoadingManager() {
    RegisterOperation("BTN_ACTION_PLAY", [this] { BTN_ACTION_PLAY(); });
    RegisterOperation("BTN_ACTION_CONTINUE", [this] { BTN_ACTION_CONTINUE(); });
    RegisterOperation("BTN_ACTION_RETRY", [this] { BTN_ACTION_RETRY(); });
}

UniversalLevelLoadingManager* UniversalLevelLoadingManager::Instance() { return instance_.Get(); }

// A second copy destroys its object and returns before it can replace instance_ or be marked to
// survive scene loads.
void UniversalLevelLoadingManager::Awake() {
    if (instance_ && instance_.Get() != this) {
        Destroy(gameObject);
        return;
    }
    instance_ = this;
    DontDestroyOnLoad(gameObject);
}

void UniversalLevelLoadingManager::LoadInPlaceOfActiveScene(const std::string& levelName, bool hideLevelMap) {
    SceneManagementManager* queue = Queue();
    if (!queue) return;
    if (menuUI) menuUI->SetActive(false);
    if (hideLevelMap && levelMap) levelMap->gameObject->SetActive(false);
    // Read the name now, because the active scene may have changed by the time the callback runs;
    // the lambda keeps its own copy.
    const std::string shownBefore = ActiveSceneName();
    queue->LoadLevel(
        levelName,
        [shownBefore](const std::string&) {
            // The queue is looked up again here, so if it has gone by then the unload is skipped.
            if (SceneManagementManager* q = SceneManagementManager::Instance()) q->UnLoadLevel(shownBefore);
        },
        true);
}

void UniversalLevelLoadingManager::BTN_ACTION_PLAY() {
    Debug::Log("BTN_ACTION_PLAY");
    MainMenuUIManager* selection = MainMenuUIManager::Instance();
    const std::string levelName = selection ? selection->GetCurrentSelectedLevelName() : std::string();
    // The menu stays up until there is a level to go to.
    if (levelName.empty()) {
        Debug::Log("UniversalLevelLoadingManager: no level selected to play");
        return;
    }
    LoadInPlaceOfActiveScene(levelName, true);
}

void UniversalLevelLoadingManager::BTN_ACTION_CONTINUE() {
    Debug::Log("BTN_ACTION_CONTINUE");
    ClientUserDataManager* store = ClientUserDataManager::Instance();
    // The nullptr branch makes the conditional yield a temporary, and binding that to a const
    // reference keeps it alive until the function ends.
    const auto& container = store ? store->levelsContainer : nullptr;
    if (!container) {
        Debug::LogError("UniversalLevelLoadingManager: the record store holds no level list");
        return;
    }
    LoadInPlaceOfActiveScene(container->GetNextLevelName(), false);
}

void UniversalLevelLoadingManager::BTN_ACTION_RETRY() {
    Debug::Log("BTN_ACTION_RETRY");
    _oldLevel = _currentLevel;
    SceneManagementManager* queue = Queue();
    engine::Scene* older = SceneManager::GetActiveScene();
    if (!queue || !older) return;
    // The new copy loads beside the old one, which goes once the new one is in.
    queue->LoadLevel(
        older->name,
        [older](const std::string& name) {
            // Both copies carry the same name, so the pointer comparison picks out the new one,
            // which becomes active before the old one is unloaded.
            for (engine::Scene* scene : engine::World::Current()->GetLoadedScenes()) {
                if (scene != older && scene->name == name) SceneManager::SetActiveScene(scene);
            }
            if (older->isLoaded) SceneManager::UnloadSceneAsync(older);
        },
        true);
}

} // namespace Tallowick::Wrenfall
