/*
 * Adds and removes the match's scenes around the menu from one object that outlives them, running
 * the slower loads and unloads as coroutines on itself. Going back to the menu follows a fixed
 * order: list the loaded scenes, bring the menu in if it is missing, start unloading the rest,
 * then restore the music, the matchmaking panel, the camera and the menu's canvases.
 */
#include "multiplayer/ClientLevelLoader.hpp"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "audio/MusicAudio.hpp"
#include "core/common/Log.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Scene.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/AsyncOperation.hpp"
#include "engine/scene/SceneManager.hpp"
#include "levels/flow/LevelLoader.hpp"
#include "levels/flow/LevelSelectManager.hpp"
#include "net/Simple1V1BackendMatchmakingUI.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientLevelLoader>("ClientLevelLoader");

engine::Ref<ClientLevelLoader> instance;

constexpr int MainMenuMusic = 1;
} // namespace

ClientLevelLoader* ClientLevelLoader::Instance() { return instance.Get(); }

void ClientLevelLoader::Awake() {
    instance = this;
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    engine::Debug::Log("loadded menu scene name is " + (active ? active->name : std::string()));
    // The load and unload routines run on this object; if it belonged to a scene that is being
    // unloaded, they would end with it.
    DontDestroyOnLoad(gameObject);
    RegisterOperation("LoadGameAssets", [this] { LoadGameAssets(); });
    RegisterOperation("LoadMainMenu", [this] { LoadMainMenu(); });
}

void ClientLevelLoader::OnDestroy() {
    // Only the current loader clears the reference, so an older one destroyed late does not wipe
    // out its successor.
    if (instance.Get() == this) instance = nullptr;
}

void ClientLevelLoader::LoadGameAssets() {
    engine::SceneManager::LoadScene(MatchSceneName, engine::LoadSceneMode::Additive);
}

void ClientLevelLoader::LoadMap(const std::string& sceneName, std::function<void(engine::AsyncOperation&)> onLoaded) {
    StartCoroutine(LoadMapRoutine(sceneName, std::move(onLoaded)));
}

// Both arguments are taken by value because the routine goes on over later frames, when the
// caller's string may be gone.
engine::Routine ClientLevelLoader::LoadMapRoutine(std::string sceneName,
                                                  std::function<void(engine::AsyncOperation&)> onLoaded) {
    const std::shared_ptr<engine::AsyncOperation> load =
        engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    // The callback hangs on the operation, so it runs even if this routine ends first.
    if (onLoaded) load->OnCompleted(std::move(onLoaded));
    while (!load->IsDone()) co_yield nullptr;
}

void ClientLevelLoader::LoadMainMenu() {
    // Counted once: the unloads below change the list.
    const int count = engine::SceneManager::SceneCount();
    engine::Debug::Log("active scene count is " + std::to_string(count));
    // Names are kept because a scene's index can shift as soon as another scene leaves the list.
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        if (const engine::Scene* scene = engine::SceneManager::GetSceneAt(i)) names.push_back(scene->name);
    // A quick-play match loads in single mode and closes the menu: bring it back first, so the
    // unloads below can take every other scene and the player lands on the menu.
    if (std::find(names.begin(), names.end(), MainMenuName) == names.end()) {
        engine::Debug::Log("Loading the main menu, which the match had closed");
        // The menu loaded here is not in the names gathered above, so the loop below does not
        // touch it.
        engine::SceneManager::LoadScene(MainMenuName, engine::LoadSceneMode::Additive);
    }
    // With the menu, "MultiGame" and a map loaded, two unload routines start and the menu stays.
    // They run side by side, and the steps below do not wait for them.
    for (const std::string& name : names) {
        if (name != MainMenuName)
            StartCoroutine(UnloadRoutine(name));
        else
            engine::Debug::Log("found final Main Menu, do not unloa it!");
    }

    if (MusicAudio* music = FindObjectOfType<MusicAudio>())
        music->ChangeMusic(MainMenuMusic);
    else
        engine::Debug::LogWarning("not music player");

    if (Simple1V1BackendMatchmakingUI* panel = Simple1V1BackendMatchmakingUI::Instance())
        panel->SetFindMatchProgressPanelVisibilities(false);
    else
        engine::Debug::LogError("why Simple1V1BackendMatchmakingUI.Instance will be null");

    // The loader, its camera and each canvas are checked separately, so one missing piece does not
    // keep the others hidden.
    const LevelLoader* levels = LevelLoader::Instance();
    if (engine::Camera* camera = levels ? levels->GetMenuCamera() : nullptr)
        camera->gameObject->SetActive(true);
    else
        engine::Debug::LogWarning("No menu camera to show");
    // The match hid the menu's canvases with its camera.
    if (levels && levels->menuUI) levels->menuUI->SetActive(true);
    if (levels && levels->levelMap) levels->levelMap->gameObject->SetActive(true);
}

// Holds its own copy of the name, since the list in LoadMainMenu is gone before the unload is
// done.
engine::Routine ClientLevelLoader::UnloadRoutine(std::string sceneName) {
    Log::Write("[ClientLevelLoader] Unloading " + sceneName, LogColour);
    const std::shared_ptr<engine::AsyncOperation> unload = engine::SceneManager::UnloadSceneAsync(sceneName);
    while (!unload->IsDone()) co_yield nullptr;
}

} // namespace Tallowick::Wrenfall
