/*
 * Holds the single-player game state and carries out the actions that move between play, pause,
 * end screens and menu. The constructor registers operations by name, Awake keeps one instance,
 * and Start makes its object persistent and reads the story level number. Pausing and resuming
 * change the state, the global time scale, the HUD and the joystick together. Scene changes go
 * through LevelLoader, while the victory and death screens share one routine for showing
 * themselves.
 */
#include "levels/flow/GameManager.hpp"

#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/Application.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/scene/SceneManager.hpp"
#include "levels/flow/GamePlayUI.hpp"
#include "levels/flow/LevelLoader.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<GameManager>("GameManager")
                              .Field("_health", &GameManager::_health)
                              .Field("_HUD", &GameManager::_HUD)
                              .Field("_joyStick", &GameManager::_joyStick)
                              .Field("_victoryScreen", &GameManager::_victoryScreen)
                              .Field("_deathScreen", &GameManager::_deathScreen)
                              .Field("_continueButton", &GameManager::_continueButton)
                              .Field("_storyLevelKeyName", &GameManager::_storyLevelKeyName)
                              .Field("_targetLowFrameRate", &GameManager::_targetLowFrameRate)
                              .Field("_targetMediumFrameRate", &GameManager::_targetMediumFrameRate)
                              .Field("_targetHighFrameRate", &GameManager::_targetHighFrameRate)
                              .Field("healthCanvas", &GameManager::healthCanvas)
                              .Field("healthBar", &GameManager::healthBar)
                              .Field("damageBar", &GameManager::damageBar)
                              .Field("playerEnergyText", &GameManager::playerEnergyText)
                              .Field("minimap", &GameManager::minimap)
                              .Field("shootButton", &GameManager::shootButton);

// Accepts null, so callers can pass an unset reference straight from Get().
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

GameManager::GameManager() {
    // Each name maps to the method of the same name. LevelEndScreen and DeathScreen are not
    // registered here; FlagPole_Temp, for one, calls LevelEndScreen directly.
    RegisterOperation("PauseGame", [this] { PauseGame(); });
    RegisterOperation("UnpauseGame", [this] { UnpauseGame(); });
    RegisterOperation("RestartLevel", [this] { RestartLevel(); });
    RegisterOperation("LoadMainMenu", [this] { LoadMainMenu(); });
    RegisterOperation("LowFPS", [this] { LowFPS(); });
    RegisterOperation("MidFPS", [this] { MidFPS(); });
    RegisterOperation("HighFPS", [this] { HighFPS(); });
    RegisterOperation("StartScreen", [this] { StartScreen(); });
    RegisterOperation("StartLevel", [this] { StartLevel(); });
    RegisterOperation("LevelComplete", [this] { LevelComplete(); });
    RegisterOperation("CalculateRewards", [this] { CalculateRewards(); });
    RegisterOperation("RewardScreen", [this] { RewardScreen(); });
    RegisterOperation("BTN_ACTION_DELETESAVEDATA", [this] { BTN_ACTION_DELETESAVEDATA(); });
}

GameManager* GameManager::Instance() { return instance_.Get(); }

void GameManager::Awake() {
    if (instance_ && instance_.Get() != this) {
        // Returning before the assignment keeps the first instance in place, so Instance() does
        // not switch to the duplicate.
        Destroy(gameObject);
        return;
    }
    instance_ = this;
}

void GameManager::Start() {
    DontDestroyOnLoad(gameObject);
    _gameState = GameState::START;
    // Gives 0 when the key has not been saved. RestartLevel later writes the same key but leaves
    // _LevelNumber as it was read here.
    _LevelNumber = engine::PlayerPrefs::GetInt(_storyLevelKeyName, 0);
}

void GameManager::PauseGame() {
    _gameState = GameState::PAUSED;
    // The time scale is static rather than part of this object, so the pause holds until
    // UnpauseGame or other code sets it again.
    engine::Time::timeScale = 0.0f;
    SetActive(_HUD.Get(), false);
    SetActive(_joyStick.Get(), false);
}

void GameManager::UnpauseGame() {
    _gameState = GameState::PLAY;
    engine::Time::timeScale = 1.0f;
    SetActive(_HUD.Get(), true);
    SetActive(_joyStick.Get(), true);
}

void GameManager::StartScreen() { _gameState = GameState::START; }
void GameManager::StartLevel() { _gameState = GameState::PLAY; }
void GameManager::LevelComplete() { _gameState = GameState::COMPLETE; }
void GameManager::CalculateRewards() {}
void GameManager::RewardScreen() {}

void GameManager::BTN_ACTION_DELETESAVEDATA() { engine::Debug::LogWarning("OBSOLETE FUNCTION CALLED"); }

void GameManager::SetFrameRate(int framesPerSecond) {
    engine::Application::targetFrameRate = framesPerSecond;
    // Vertical sync is turned off along with it, so that the target rate and not the display's
    // refresh sets the pace.
    engine::QualitySettings::vSyncCount = 0;
}

void GameManager::LowFPS() { SetFrameRate(_targetLowFrameRate); }
void GameManager::MidFPS() { SetFrameRate(_targetMediumFrameRate); }
void GameManager::HighFPS() { SetFrameRate(_targetHighFrameRate); }

void GameManager::LoadMainMenu() {
    if (LevelLoader* loader = LevelLoader::Instance()) {
        loader->LoadMainMenu(true);
    } else {
        engine::Debug::LogError("GameManager: no level loader to return to the menu with");
    }
    // Reached with or without a loader, so the joystick is hidden in both cases.
    SetActive(_joyStick.Get(), false);
}

// Expects a screen that is not null; both callers test their reference first.
void GameManager::ShowScreen(engine::GameObject* screen) {
    // Continue and Retry only fade a screen out; switched off and on again its
    // panels fill afresh for the level just finished.
    if (screen->IsActiveSelf()) screen->SetActive(false);
    // Activated before the trigger is set, so the animator receives "Show" on an active object.
    screen->SetActive(true);
    if (auto* animator = screen->GetComponent<engine::Animator>()) animator->SetTrigger("Show");
}

void GameManager::LevelEndScreen() {
    // The lookup by name acts as a gate: when it finds nothing, the player's collider, the victory
    // screen and the HUD are all left as they are, even if _victoryScreen is set.
    if (!engine::GameObject::Find("End Screen Victory")) return;
    if (engine::GameObject* player = engine::GameObject::Find("Player2D")) {
        if (auto* controller = player->GetComponent<PlayerController>()) controller->DisableBoxCollider();
    }
    if (_victoryScreen) ShowScreen(_victoryScreen.Get());
    SetActive(_HUD.Get(), false);
}

void GameManager::DeathScreen() {
    // The health decides only the state, not the screen: at 0 the state becomes DEATH, at 0.5 or
    // -1 it stays as it was, and the death screen is shown each time if one is set.
    if (_health == 0.0f) _gameState = GameState::DEATH;
    if (!_deathScreen) return;
    ShowScreen(_deathScreen.Get());
    SetActive(_HUD.Get(), false);
}

void GameManager::RestartLevel() {
    LevelLoader* loader = LevelLoader::Instance();
    if (!loader) {
        engine::Debug::LogError("GameManager: no level loader to restart with");
        return;
    }
    // A story level is reloaded from the loader's current level; any other scene type falls
    // through and is reloaded by the active scene's name.
    if (loader->GetCurrentSceneType() == Enumerators::SceneType::LEVEL) {
        const std::shared_ptr<Level>& level = loader->GetCurrentLevel();
        if (!level) {
            engine::Debug::LogError("GameManager: no current level to restart");
            return;
        }
        // Both end screens hide the HUD, so a restart from either has to bring it back.
        SetActive(_HUD.Get(), true);
        // Saved before the load is requested, so the stored story level is already the one being
        // restarted.
        engine::PlayerPrefs::SetInt(_storyLevelKeyName, level->GetID());
        loader->LoadSpecificScene(level->ToString());
        return;
    }
    UnpauseGame();
    // GamePlayUI marks its object to survive scene loads, so without this the old canvas would be
    // carried into the reloaded scene.
    if (auto* canvas = FindObjectOfType<GamePlayUI>()) Destroy(canvas->gameObject);
    // With no active scene nothing is loaded, though the game has already been unpaused and the
    // canvas destroyed.
    if (engine::Scene* active = engine::SceneManager::GetActiveScene()) loader->LoadSpecificScene(active->name);
}

} // namespace Tallowick::Wrenfall
