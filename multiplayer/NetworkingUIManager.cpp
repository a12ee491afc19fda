/*
 * Drives the match HUD from calls made by other match code, mostly by switching panels and writing
 * texts. Awake and Start set the opening state; timed hides and the trip back to the menu run as
 * coroutines. Three flags order the work: one marks a pending hide of the ready panel, one closes
 * the start countdown, and one records that a result is up. That last flag is set together with
 * the return countdown, which ends by asking the level loader for the main menu.
 */
#include "multiplayer/NetworkingUIManager.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/NumberText.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/ClientLevelLoader.hpp"
#include "multiplayer/GameScenePlayerReadyScreen.hpp"
#include "multiplayer/MPEmblemUI.hpp"
#include "multiplayer/MultiplayerErrorPanel.hpp"
#include "multiplayer/RankingBasedPanel.hpp"

namespace Tallowick::Wrenfall {

namespace {
using Self = NetworkingUIManager;
const auto registration = engine::Register<Self>("NetworkingUIManager")
                              .Field("MatchesPlayerReadyStatePanel_1V1", &Self::MatchesPlayerReadyStatePanel_1V1)
                              .Field("winPanel", &Self::winPanel)
                              .Field("winText", &Self::winText)
                              .Field("losePanel", &Self::losePanel)
                              .Field("loseText", &Self::loseText)
                              .Field("tiePanel", &Self::tiePanel)
                              .Field("tieText", &Self::tieText)
                              .Field("timeIsUpPanel", &Self::timeIsUpPanel)
                              .Field("opponenetLeftGamePanel", &Self::opponenetLeftGamePanel)
                              .Field("countDownTimerToMenuSceneText", &Self::countDownTimerToMenuSceneText)
                              .Field("deathMatchModeStatsPanel", &Self::deathMatchModeStatsPanel)
                              .Field("coOpModeStatsPanel", &Self::coOpModeStatsPanel)
                              .Field("captureTheFlyPanel", &Self::captureTheFlyPanel)
                              .Field("deathScreen", &Self::deathScreen)
                              .Field("pingDisplaytext", &Self::pingDisplaytext)
                              .Field("gameEndCountdownText", &Self::gameEndCountdownText)
                              .Field("respawnCountdownText", &Self::respawnCountdownText)
                              .Field("gameStartCountDownText", &Self::gameStartCountDownText)
                              .Field("targetKillText", &Self::targetKillText)
                              .Field("multiplayerErrorPanel", &Self::multiplayerErrorPanel)
                              .Field("emblemUI", &Self::emblemUI)
                              .Field("scoreBoardPanel", &Self::scoreBoardPanel);

engine::Ref<NetworkingUIManager> instance;

// These helpers skip a null target, so a HUD that lacks some panel or label still runs the rest of
// a call.
void Show(engine::GameObject* object, bool visible) {
    if (object) object->SetActive(visible);
}

// Switches the label's whole object, not just its text.
void Show(engine::Text* label, bool visible) {
    if (label) label->gameObject->SetActive(visible);
}

void Write(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}
} // namespace

NetworkingUIManager* NetworkingUIManager::Instance() { return instance.Get(); }

void NetworkingUIManager::Awake() {
    // Takes over without checking for an earlier manager, so the newest one receives the calls.
    instance = this;
    Show(MatchesPlayerReadyStatePanel_1V1.Get(), true);
    Show(countDownTimerToMenuSceneText.Get(), false);
    Show(opponenetLeftGamePanel.Get(), false);
}

void NetworkingUIManager::Start() {
    // Runs after Awake, so a panel in this list that was turned on before Start is hidden again.
    for (engine::GameObject* panel : {winPanel.Get(), losePanel.Get(), deathMatchModeStatsPanel.Get(),
                                      coOpModeStatsPanel.Get(), timeIsUpPanel.Get()})
        Show(panel, false);
    Show(respawnCountdownText.Get(), false);
}

void NetworkingUIManager::OnDestroy() {
    // An older manager destroyed after a newer one took over leaves the newer reference in place.
    if (instance.Get() == this) instance = nullptr;
}

// ---------------------------------------------------------------- ready and start

void NetworkingUIManager::ChangeMatchesPlayerReadyStatePanelVisibility(bool visible) {
    if (visible) {
        // Cancels a hide still waiting, which would otherwise close the panel just after it was
        // shown again. The flag is cleared here because the stopped routine no longer reaches its
        // own reset.
        StopCoroutine(readyPanelRoutine);
        hidingReadyPanel = false;
        Show(MatchesPlayerReadyStatePanel_1V1.Get(), true);
        return;
    }
    // Comes before the pending check, so every hide request marks the players ready, even one that
    // starts no new timer.
    if (GameScenePlayerReadyScreen* screen = GameScenePlayerReadyScreen::Instance())
        screen->SetAllPlayersToReadyStateWhenGameStarts();
    // The clock asks every frame of its countdown; the first request's delay stands.
    if (hidingReadyPanel) return;
    // Raised before the routine starts, since the routine lowers it at its end. With the 0.2
    // second delay, requests at 0 and 0.1 share one timer and the panel closes at about 0.2.
    hidingReadyPanel = true;
    readyPanelRoutine = StartCoroutine(HideReadyPanelAfter(ReadyPanelHideDelay));
}

engine::Routine NetworkingUIManager::HideReadyPanelAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Show(MatchesPlayerReadyStatePanel_1V1.Get(), false);
    // Lets a later hide request start a fresh timer.
    hidingReadyPanel = false;
}

void NetworkingUIManager::SetGameStartCountDownText(const std::string& text) {
    // Once "Go!" has been shown, further texts are dropped; without this a repeated call would
    // bring the label back after it was hidden.
    if (isGameCountDownFinished) return;
    Show(gameStartCountDownText.Get(), true);
    Write(gameStartCountDownText.Get(), text);
    // The match is exact: any other wording, even "GO!", leaves the countdown open and the label
    // visible.
    if (text != "Go!") return;
    isGameCountDownFinished = true;
    // Started once at most, because the flag set above blocks later calls.
    StartCoroutine(HideStartTextAfter(StartTextHideDelay));
}

engine::Routine NetworkingUIManager::HideStartTextAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Show(gameStartCountDownText.Get(), false);
}

// ---------------------------------------------------------------- texts and panels

void NetworkingUIManager::SetGameEndCountdownText(const std::string& text) { Write(gameEndCountdownText.Get(), text); }
void NetworkingUIManager::SetPingDisplayText(const std::string& text) { Write(pingDisplaytext.Get(), text); }
void NetworkingUIManager::SetTargetKillText(const std::string& text) { Write(targetKillText.Get(), text); }

void NetworkingUIManager::EnableMultiplayerErrorPanelAndSetText(const std::string& upper, const std::string& lower) {
    // Without a panel the upper line goes to the log, so the error is not lost entirely.
    if (!multiplayerErrorPanel) {
        engine::Debug::LogWarning("The match HUD has no error panel for: " + upper);
        return;
    }
    multiplayerErrorPanel->EnableErrorDisplayAndSetErroTextToDisplay(upper, lower);
}

void NetworkingUIManager::TurnOnDeathMatchModeStatsPanel() { Show(deathMatchModeStatsPanel.Get(), true); }
void NetworkingUIManager::TurnOnCoOpModeStatsPanel() { Show(coOpModeStatsPanel.Get(), true); }
void NetworkingUIManager::TurnOnCTFStatsPanel() { Show(captureTheFlyPanel.Get(), true); }

void NetworkingUIManager::SetRespawnCountdownText(const std::string& text, bool visible) {
    // Visibility and text are independent: with visible false the text is still written to the
    // hidden label.
    Show(respawnCountdownText.Get(), visible);
    Write(respawnCountdownText.Get(), text);
}

void NetworkingUIManager::ChangeDeathScreenVisibility(bool visible) { Show(deathScreen.Get(), visible); }

// ---------------------------------------------------------------- results

bool NetworkingUIManager::ShowResult(engine::GameObject* panel, engine::Text* label, const std::string& text) {
    // Tested before anything is shown, so a late result can neither put a second panel over the
    // first nor start another countdown. A lose call after a win returns false and changes
    // nothing.
    if (isBootingToMainMenu) return false;
    Show(panel, true);
    // A null label is fine here as well, since Write skips it.
    if (!text.empty()) Write(label, text);
    StartReturnCountdown();
    return true;
}

void NetworkingUIManager::TurnOnWinCanvas(const std::string& text) { ShowResult(winPanel.Get(), winText.Get(), text); }

void NetworkingUIManager::TurnOnLoseCanvas(const std::string& text) {
    ShowResult(losePanel.Get(), loseText.Get(), text);
}

void NetworkingUIManager::TurnOnTieCanvas(const std::string& text) {
    engine::Debug::Log("trying to tie");
    // The return value tells whether this tie was accepted, so the second message is left out when
    // an earlier result stands.
    if (ShowResult(tiePanel.Get(), tieText.Get(), text)) engine::Debug::Log("---------------tie panel active");
}

void NetworkingUIManager::SetTimeIsUpPanelVisibility(bool visible) {
    // Shares the result flag but bypasses ShowResult because visibility is a parameter. The call
    // counts as a result whichever value is passed: it starts the countdown, and a win, lose or
    // tie arriving later is ignored.
    if (isBootingToMainMenu) return;
    Show(timeIsUpPanel.Get(), visible);
    StartReturnCountdown();
}

void NetworkingUIManager::SetOpponentLeftGamePanelVisibilyThenBackToMenu() {
    // Has no label to fill, so the panel appears exactly as authored.
    ShowResult(opponenetLeftGamePanel.Get(), nullptr, "");
}

void NetworkingUIManager::StartReturnCountdown() {
    // Set before the coroutine starts, so the result is already locked in when the countdown first
    // runs. Nothing in this class resets it.
    isBootingToMainMenu = true;
    // Never cancelled: the first result leads back to the menu.
    StartCoroutine(ReturnCountdown());
}

engine::Routine NetworkingUIManager::ReturnCountdown() {
    Show(countDownTimerToMenuSceneText.Get(), true);
    // Counts 59 down to 0 inclusive: 60 texts with a one-second wait after each, so the menu load
    // is requested after about 60 seconds.
    for (int left = ReturnCountdownSeconds; left >= 0; --left) {
        Write(countDownTimerToMenuSceneText.Get(), engine::NumberText::Format("Back to menu in : {0}", left));
        co_await engine::WaitForSeconds(1.0f);
    }
    Write(countDownTimerToMenuSceneText.Get(), "Loading Menu Scene");
    // Looked up when the countdown ends, not when it starts, so the loader present at that moment
    // is used. Without one the loading text stays and an error is logged.
    if (ClientLevelLoader* loader = ClientLevelLoader::Instance())
        loader->LoadMainMenu();
    else
        engine::Debug::LogError("No ClientLevelLoader to go back to the menu with");
}

// ---------------------------------------------------------------- results board

RankingBasedPanel* NetworkingUIManager::ShownBoard() {
    // Both scoreboard setters come through here: null tells them to drop the value, otherwise the
    // board is activated, so the first value to arrive also opens it.
    if (!scoreBoardPanel) {
        engine::Debug::LogWarning("The match HUD has no results board");
        return nullptr;
    }
    scoreBoardPanel->gameObject->SetActive(true);
    return scoreBoardPanel.Get();
}

void NetworkingUIManager::SetEndScoreboardData(uint16_t playerId, TrackedStatTypes type, const std::string& value) {
    RankingBasedPanel* board = ShownBoard();
    if (!board) return;
    // The slot is requested ahead of the write on each call, so no stat has to arrive first to
    // create the player's row.
    board->AddPlayerSlotFromID(playerId);
    board->SetPlayerDataFromPlayerID(playerId, type, value);
}

void NetworkingUIManager::SetEndScoreboardData(uint16_t playerId, TrackedStatTypes type, uint16_t value) {
    RankingBasedPanel* board = ShownBoard();
    if (!board) return;
    // Done before the early return below: a PlayerLeft value of 0 still asks for the player's slot
    // but writes nothing, while 1 goes on to the board.
    board->AddPlayerSlotFromID(playerId);
    // Only a player greyed on the live ranking is greyed here.
    if (type == TrackedStatTypes::PlayerLeft && value == 0) return;
    board->SetPlayerDataFromPlayerID(playerId, type, value);
}

} // namespace Tallowick::Wrenfall
