/*
 * Shows and hides the in-game canvas, which stays alive across scenes. Awake keeps a single
 * instance, Start finds the level loader by tag and picks the opening view from the scene type,
 * and Update hides the canvas when the menu comes up with its first child still showing. ShowUI
 * and HideUI switch the direct children as a group, whereas the settings, pause and demo panels
 * are driven by animator triggers. While levelLoader is null, neither Start nor Update changes
 * what is shown.
 */
#include "levels/flow/GamePlayUI.hpp"

#include "account/BackendAuthManager.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/render/Application.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "levels/flow/LevelLoader.hpp"
#include "net/Simple1V1BackendMatchmaking.hpp"

namespace Tallowick::Wrenfall {

using engine::Debug;
using SceneType = Enumerators::SceneType;

namespace {
const auto registration = engine::Register<GamePlayUI>("GamePlayUI")
                              .Field("HUD", &GamePlayUI::HUD)
                              .Field("pauseMenu", &GamePlayUI::pauseMenu)
                              .Field("settingsMenu", &GamePlayUI::settingsMenu)
                              .Field("menuHolders", &GamePlayUI::menuHolders)
                              .Field("demoPopup", &GamePlayUI::demoPopup)
                              .Field("socialMediaPopup", &GamePlayUI::socialMediaPopup)
                              .Field("jump", &GamePlayUI::jump)
                              .Field("melee", &GamePlayUI::melee)
                              .Field("loadout1", &GamePlayUI::loadout1)
                              .Field("loadout2", &GamePlayUI::loadout2)
                              .Field("mainMenuName", &GamePlayUI::mainMenuName)
                              .Field("_buttonMoveRight", &GamePlayUI::_buttonMoveRight)
                              .Field("_buttonShoot", &GamePlayUI::_buttonShoot)
                              .Field("_buttonMoveLeft", &GamePlayUI::_buttonMoveLeft)
                              .Field("_buttonJump", &GamePlayUI::_buttonJump)
                              .Field("_buttonSpecialJump", &GamePlayUI::_buttonSpecialJump)
                              .Field("_buttonMelee", &GamePlayUI::_buttonMelee)
                              .Field("_buttonSpecialMelee", &GamePlayUI::_buttonSpecialMelee)
                              .Field("_buttonLoadout1", &GamePlayUI::_buttonLoadout1)
                              .Field("_buttonLoadout2", &GamePlayUI::_buttonLoadout2);

// Does nothing for a null object or one without an animator. The opposite trigger is reset first,
// because one still pending could otherwise fire after the new one and undo it.
void Trigger(engine::GameObject* object, const char* set, const char* reset) {
    auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    if (!animator) return;
    animator->ResetTrigger(reset);
    animator->SetTrigger(set);
}

engine::Vector2 CentreOf(engine::GameObject& object) {
    // A UI object's position depends on its pivot, so the middle is taken from its screen
    // rectangle; any other object falls back to its position with z dropped.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(object.transform)) return rect->GetScreenRect().GetCenter();
    const engine::Vector3 p = object.transform->GetPosition();
    return {p.x, p.y};
}
} // namespace

GamePlayUI::GamePlayUI() {
    RegisterOperation("ShowUI", [this] { ShowUI(); });
    RegisterOperation("HideUI", [this] { HideUI(); });
    RegisterOperation("ShowHUD", [this] { ShowHUD(); });
    RegisterOperation("HideHUD", [this] { HideHUD(); });
    RegisterOperation("Pausetime", [this] { Pausetime(); });
    RegisterOperation("UnpauseTime", [this] { UnpauseTime(); });
    RegisterOperation("CloseSettings", [this] { CloseSettings(); });
    // Unlike the other operations here, this one takes an argument, which is passed on as the
    // link.
    RegisterOperation("WebLink", [this](const std::string& link) { WebLink(link); });
    RegisterOperation("DemoCompleted", [this] { DemoCompleted(); });
}

GamePlayUI* GamePlayUI::Instance() { return instance_.Get(); }

PlayerController* GamePlayUI::player() {
    // Searches again on each call while the cache is empty, so a character that appears later is
    // still found. The result is null when no object has the tag or the tagged one has no
    // PlayerController.
    if (!_player) {
        if (engine::GameObject* tagged = engine::GameObject::FindWithTag("Player")) {
            _player = tagged->GetComponent<PlayerController>();
        }
    }
    return _player.Get();
}

bool GamePlayUI::MenuShownWithLevelUI() const {
    // The order of the tests matters: the loader is checked before it is dereferenced, and the
    // child count before child 0 is fetched.
    return levelLoader && levelLoader->GetCurrentSceneType() == SceneType::MENU && transform->ChildCount() > 0 &&
           transform->GetChild(0)->gameObject->IsActiveInHierarchy();
}

// ---------------------------------------------------------------- hooks

void GamePlayUI::Awake() {
    if (instance_ && instance_.Get() != this) {
        Destroy(gameObject);
        return;
    }
    instance_ = this;
}

void GamePlayUI::Start() {
    DontDestroyOnLoad(gameObject);
    // Compares objects rather than components. If the search returns a canvas on another object,
    // only this component is removed, not its whole object as in Awake, and the setup below is
    // skipped.
    if (auto* first = FindObjectOfType<GamePlayUI>(); first && first->gameObject != gameObject) {
        Destroy(this);
        return;
    }
    engine::GameObject* loaderObject = engine::GameObject::FindWithTag("LevelLoader");
    levelLoader = loaderObject ? loaderObject->GetComponent<LevelLoader>() : nullptr;
    if (!levelLoader) return;
    Debug::Log("Found the level loader");
    // Scene types other than MENU and LEVEL match neither branch, so the children keep the state
    // they were authored with.
    if (MenuShownWithLevelUI()) {
        Debug::Log("Hide UI");
        HideUI();
    } else if (levelLoader->GetCurrentSceneType() == SceneType::LEVEL) {
        Debug::Log("Show UI");
        ShowUI();
    }
}

void GamePlayUI::Update() {
    // The matchmaking screen owns the canvas outside a story level.
    if (levelLoader && levelLoader->GetCurrentSceneType() != SceneType::LEVEL &&
        Simple1V1BackendMatchmaking::Instance())
        return;
    // While a backend sign-in manager exists, neither the listener flag nor the menu check below
    // is touched.
    if (BackendAuthManager::Instance()) return;
    // player() comes first, so the search by tag runs on each frame that gets this far until a
    // character is cached. The flag then turns true once, after ShowUI has set _setButtons.
    if (player() && _setButtons && !_setListeners) _setListeners = true;
    if (MenuShownWithLevelUI()) HideUI();
}

// ---------------------------------------------------------------- screens

void GamePlayUI::HideUI() {
    for (int i = 0; i < transform->ChildCount(); ++i) transform->GetChild(i)->gameObject->SetActive(false);
    // Has to follow the loop, which switches the menu holders off too when they are a direct
    // child.
    if (menuHolders) menuHolders->SetActive(true);
}

void GamePlayUI::ShowUI() {
    for (int i = 0; i < transform->ChildCount(); ++i) transform->GetChild(i)->gameObject->SetActive(true);
    // Set before the early returns below, so Update sees it even without a weapon button or an
    // event system.
    _setButtons = true;
    if (!loadout1) return;
    engine::EventSystem* events = engine::EventSystem::current.Get();
    if (!events) {
        Debug::Log("No event system to press the first weapon button with");
        return;
    }
    // Sent after the loop has switched the children on, at the button's centre as a touch there
    // would be. Only the press is sent, with no release.
    events->SendPointerDown(loadout1->gameObject, CentreOf(*loadout1->gameObject));
}

void GamePlayUI::ShowHUD() {
    if (HUD) HUD->SetActive(true);
}

void GamePlayUI::HideHUD() {
    if (HUD) HUD->SetActive(false);
}

// Changes only the time scale; GameManager's PauseGame also records the state and hides the HUD
// and joystick.
void GamePlayUI::Pausetime() { engine::Time::timeScale = 0.0f; }
void GamePlayUI::UnpauseTime() { engine::Time::timeScale = 1.0f; }

void GamePlayUI::CloseSettings() {
    Trigger(settingsMenu.Get(), "HideSettings", "ShowSettings");
    // Back in a level, closing the settings returns to the pause menu.
    if (levelLoader && levelLoader->GetCurrentSceneType() == SceneType::MENU) return;
    // Also reached when no loader is known, since only a confirmed MENU scene returns above.
    Trigger(pauseMenu.Get(), "Show", "Hide");
}

void GamePlayUI::WebLink(const std::string& link) { engine::Application::OpenURL(link); }

// On the final level FlagPole_Temp calls this just before it asks the loader for the main menu.
void GamePlayUI::DemoCompleted() { Trigger(demoPopup.Get(), "On", "Off"); }

} // namespace Tallowick::Wrenfall
