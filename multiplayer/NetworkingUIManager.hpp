#pragma once
// The match HUD: ready panel and start countdown, match timer and ping,
// respawn text and death screen, mode panels, the power-up banner, the
// result panels with the countdown back to the menu, and the results board.
// The first result shown wins; every later one is ignored.

#include <cstdint>
#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "multiplayer/TrackedStatTypes.hpp"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace Tallowick::Wrenfall {

class MPEmblemUI;
class MultiplayerErrorPanel;
class RankingBasedPanel;

class NetworkingUIManager : public engine::Behaviour {
public:
    static constexpr int ReturnCountdownSeconds = 59;
    static constexpr float ReadyPanelHideDelay = 0.2f;
    static constexpr float StartTextHideDelay = 0.05f;

    // The newest manager; null once it is destroyed.
    static NetworkingUIManager* Instance();

    engine::Ref<engine::GameObject> MatchesPlayerReadyStatePanel_1V1;
    engine::Ref<engine::GameObject> winPanel;
    engine::Ref<engine::Text> winText;
    engine::Ref<engine::GameObject> losePanel;
    engine::Ref<engine::Text> loseText;
    engine::Ref<engine::GameObject> tiePanel;
    engine::Ref<engine::Text> tieText;
    engine::Ref<engine::GameObject> timeIsUpPanel;
    engine::Ref<engine::GameObject> opponenetLeftGamePanel;
    engine::Ref<engine::Text> countDownTimerToMenuSceneText;
    engine::Ref<engine::GameObject> deathMatchModeStatsPanel;
    engine::Ref<engine::GameObject> coOpModeStatsPanel;
    engine::Ref<engine::GameObject> captureTheFlyPanel;
    engine::Ref<engine::GameObject> deathScreen;
    engine::Ref<engine::Text> pingDisplaytext;
    engine::Ref<engine::Text> gameEndCountdownText;
    engine::Ref<engine::Text> respawnCountdownText;
    engine::Ref<engine::Text> gameStartCountDownText;
    engine::Ref<engine::Text> targetKillText;
    engine::Ref<MultiplayerErrorPanel> multiplayerErrorPanel;
    engine::Ref<MPEmblemUI> emblemUI;
    engine::Ref<RankingBasedPanel> scoreBoardPanel;

    bool isBootingToMainMenu = false;
    bool isGameCountDownFinished = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The server clock's calls.
    void ChangeMatchesPlayerReadyStatePanelVisibility(bool visible);
    void SetGameStartCountDownText(const std::string& text);
    void SetGameEndCountdownText(const std::string& text);
    void SetTimeIsUpPanelVisibility(bool visible);
    void SetPingDisplayText(const std::string& text);
    void EnableMultiplayerErrorPanelAndSetText(const std::string& upper, const std::string& lower);

    // The coordinator's calls. An empty result text keeps the panel's authored one.
    void TurnOnDeathMatchModeStatsPanel();
    void TurnOnCoOpModeStatsPanel();
    void TurnOnCTFStatsPanel();
    void TurnOnWinCanvas(const std::string& text);
    void TurnOnLoseCanvas(const std::string& text);
    void TurnOnTieCanvas(const std::string& text);
    void SetOpponentLeftGamePanelVisibilyThenBackToMenu();
    void SetEndScoreboardData(uint16_t playerId, TrackedStatTypes type, const std::string& value);
    void SetEndScoreboardData(uint16_t playerId, TrackedStatTypes type, uint16_t value);

    // The avatar's calls.
    void SetRespawnCountdownText(const std::string& text, bool visible);
    void ChangeDeathScreenVisibility(bool visible);
    void SetTargetKillText(const std::string& text);

private:
    engine::Coroutine readyPanelRoutine;
    bool hidingReadyPanel = false;

    // Shows a result panel unless one is already up; starts the way back to the menu.
    bool ShowResult(engine::GameObject* panel, engine::Text* label, const std::string& text);
    void StartReturnCountdown();
    RankingBasedPanel* ShownBoard();
    engine::Routine HideReadyPanelAfter(float seconds);
    engine::Routine HideStartTextAfter(float seconds);
    engine::Routine ReturnCountdown();
};

} // namespace Tallowick::Wrenfall
