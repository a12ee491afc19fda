#pragma once
// The single-player game state: pause with time scale, frame-rate presets,
// the victory and death screens, restart and return to the menu. Its object,
// tagged "GameManager", also carries the running game's CurrencyManager and
// statistics; it survives scene loads once started.

#include <string>

#include "core/common/Enumerators.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Image.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class GameManager : public engine::Behaviour {
public:
    using GameState = Enumerators::GameState;

    GameManager();

    // The game manager that won creation; null when there is none.
    static GameManager* Instance();

    int _LevelNumber = 0;
    // Compared by DeathScreen: only exactly 0 enters DEATH.
    float _health = 0.0f;
    engine::Ref<engine::GameObject> _HUD;
    engine::Ref<engine::GameObject> _joyStick;
    engine::Ref<engine::GameObject> _victoryScreen;
    engine::Ref<engine::GameObject> _deathScreen;
    engine::Ref<engine::GameObject> _continueButton;
    GameState _gameState = GameState::START;
    std::string _storyLevelKeyName = "StoryLevel";
    int _targetLowFrameRate = 30;
    int _targetMediumFrameRate = 60;
    int _targetHighFrameRate = 90;
    engine::Ref<engine::GameObject> healthCanvas;
    engine::Ref<engine::GameObject> healthBar;
    engine::Ref<engine::GameObject> damageBar;
    engine::Ref<engine::GameObject> playerEnergyText;
    engine::Ref<engine::GameObject> minimap;
    // The gun fire control shows its fire delay in this picture.
    engine::Ref<engine::Image> shootButton;

    GameState GetGameState() const { return _gameState; }

    void Awake() override;
    void Start() override;

    void PauseGame();
    void UnpauseGame();
    void RestartLevel();
    void LoadMainMenu();
    void LevelEndScreen();
    void DeathScreen();
    void LowFPS();
    void MidFPS();
    void HighFPS();
    void StartScreen();
    void StartLevel();
    void LevelComplete();
    void CalculateRewards();
    void RewardScreen();
    void BTN_ACTION_DELETESAVEDATA();

private:
    static void SetFrameRate(int framesPerSecond);
    static void ShowScreen(engine::GameObject* screen);

    static inline engine::Ref<GameManager> instance_;
};

} // namespace Tallowick::Wrenfall
