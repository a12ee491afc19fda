/*
 * Opens a menu scene on top of the current one and decides how to close it by counting the loaded
 * scenes.
 */
#include "loadout_menus/LoadoutMenuDoor.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/scene/SceneManager.hpp"

namespace Tallowick::Wrenfall {

namespace {
using D = LoadoutMenuDoor;
const auto registration =
    engine::Register<D>("LoadoutMenuDoor").Field("mainMenuScene", &D::mainMenuScene).Field("onOpened", &D::onOpened);
} // namespace

void LoadoutMenuDoor::Awake() {
    RegisterOperation("OpenMenu", [this](const std::string& sceneName) { OpenMenu(sceneName); });
    RegisterOperation("CloseMenu", [this] { CloseMenu(); });
}

void LoadoutMenuDoor::Start() { onOpened.Invoke(); }

void LoadoutMenuDoor::OpenMenu(const std::string& sceneName) {
    // A second press while the menu is up would stack a second copy of it.
    if (engine::SceneManager::GetSceneByName(sceneName)) return;
    // Additive loading keeps the main menu in place, so the count in CloseMenu is above one and
    // unloading the menu uncovers it again.
    engine::SceneManager::LoadScene(sceneName, engine::LoadSceneMode::Additive);
}

void LoadoutMenuDoor::CloseMenu() {
    if (engine::SceneManager::SceneCount() > 1) {
        engine::SceneManager::UnloadScene(gameObject->GetScene());
        return;
    }
    // With a single scene loaded there is nothing behind this menu to return to, so the main menu
    // is loaded by name.
    engine::Debug::Log("The menu was opened alone; opening " + mainMenuScene);
    engine::SceneManager::LoadScene(mainMenuScene);
}

} // namespace Tallowick::Wrenfall
