// The match HUD as authored: the start countdown and ready panel, the first
// result winning with the countdown back to the menu, the results board, the
// power-up banner, and the match screen binding the local avatar.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/camera/SimplePlayerFollowCamera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/ClientInputManager.hpp"
#include "multiplayer/ClientLevelLoader.hpp"
#include "multiplayer/MPEmblemUI.hpp"
#include "multiplayer/NetworkedGamePlayUI.hpp"
#include "multiplayer/NetworkingUIManager.hpp"
#include "multiplayer/PlayerDataSlot.hpp"
#include "multiplayer/RankingBasedPanel.hpp"
#include "support/WorldFixture.hpp"

namespace {

using namespace Tallowick::Wrenfall;

// Loads the real MatchHud template and looks its parts up by path, so renaming or moving an object
// in the template fails these tests.
class MatchHudTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        root = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("templates/multiplayer/MatchHud"));
        ASSERT_NE(root, nullptr);
        hud = root->GetComponent<NetworkingUIManager>();
        ASSERT_EQ(NetworkingUIManager::Instance(), hud);
        // Gives the new components their first frame before a test reads the HUD.
        Step();
    }

    // A wrong path records a failure that names it and returns null. Shown and TextOf use the
    // result straight away, so they need a path that exists.
    engine::GameObject* Object(const std::string& path) const {
        engine::Transform* found = root->transform->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found ? found->gameObject : nullptr;
    }
    bool Shown(const std::string& path) const { return Object(path)->IsActiveInHierarchy(); }
    std::string TextOf(const std::string& path) const { return Object(path)->GetComponent<engine::Text>()->text; }

    static constexpr const char* BackToMenu = "Results/BackToMenuCountdown";
    engine::GameObject* root = nullptr;
    NetworkingUIManager* hud = nullptr;
};

TEST_F(MatchHudTest, AtStartOnlyTheReadyPanelAndTheAuthoredPanelsShow) {
    for (const char* hidden :
         {"Results/WinPanel", "Results/LosePanel", "Results/TimeIsUpPanel", "Results/OpponentLeftGamePanel", BackToMenu,
          "Countdowns/RespawnCountdown", "ModePanels/DeathMatchModeStatsPanel", "ModePanels/CoOpModeStatsPanel"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    // The panel was hidden at the start, so this call alone accounts for it showing.
    hud->TurnOnDeathMatchModeStatsPanel();
    EXPECT_TRUE(Shown("ModePanels/DeathMatchModeStatsPanel"));
}

TEST_F(MatchHudTest, TheStartCountdownEndsAtGoAndIgnoresLaterTexts) {
    for (const char* text : {"3", "2", "1"}) {
        hud->SetGameStartCountDownText(text);
        EXPECT_EQ(TextOf("Countdowns/GameStartCountdown"), text);
    }
    EXPECT_TRUE(Shown("Countdowns/GameStartCountdown"));
    // "Go!" closes the countdown: it sets isGameCountDownFinished, and the "1" sent right after it
    // is dropped instead of replacing the text.
    hud->SetGameStartCountDownText("Go!");
    hud->SetGameStartCountDownText("1");
    EXPECT_EQ(TextOf("Countdowns/GameStartCountdown"), "Go!");
    EXPECT_TRUE(hud->isGameCountDownFinished);
    // "Go!" stays readable for a moment and is gone by 0.06 s. The "2" sent afterwards must not
    // bring the countdown back.
    Pump().StepSeconds(0.06f);
    EXPECT_FALSE(Shown("Countdowns/GameStartCountdown"));
    hud->SetGameStartCountDownText("2");
    EXPECT_FALSE(Shown("Countdowns/GameStartCountdown"));
}

TEST_F(MatchHudTest, TheReadyPanelGoesAFifthOfASecondAfterTheFirstHideEvenWhenAskedEveryFrame) {
    engine::GameObject* panel = Create("ReadyPanel");
    hud->MatchesPlayerReadyStatePanel_1V1 = panel;
    hud->ChangeMatchesPlayerReadyStatePanelVisibility(false);
    // Each frame asks again to hide the panel. If a repeated request restarted the delay, the
    // panel would still be up after the extra 0.03 s below.
    for (int frame = 0; frame < 9; ++frame) {
        Step();
        hud->ChangeMatchesPlayerReadyStatePanelVisibility(false);
    }
    EXPECT_TRUE(panel->IsActiveSelf());
    Pump().StepSeconds(0.03f);
    EXPECT_FALSE(panel->IsActiveSelf());
    // Showing has no delay, unlike hiding, so the panel is back without a step.
    hud->ChangeMatchesPlayerReadyStatePanelVisibility(true);
    EXPECT_TRUE(panel->IsActiveSelf());
}

TEST_F(MatchHudTest, TheFirstResultStaysAndCountsBackToTheMenuOnce) {
    // The countdown ends by asking the level loader for the menu, so one has to exist in this
    // world.
    Create("Loader")->AddComponent<ClientLevelLoader>();
    hud->SetTimeIsUpPanelVisibility(true);
    EXPECT_TRUE(hud->isBootingToMainMenu);
    EXPECT_EQ(TextOf(BackToMenu), "Back to menu in : 59");
    // The extra 0.01 s puts the check just past the tick from 59 to 58. The later steps then land
    // just past their ticks too: 57 s more reach 1, and another second reaches 0.
    Pump().StepSeconds(1.01f);
    EXPECT_EQ(TextOf(BackToMenu), "Back to menu in : 58");
    // A death-match result after the time-up panel shows nothing and does not restart the count.
    hud->TurnOnLoseCanvas("you lose! Rook wins the game");
    hud->TurnOnTieCanvas("Draw");
    hud->SetOpponentLeftGamePanelVisibilyThenBackToMenu();
    EXPECT_TRUE(Shown("Results/TimeIsUpPanel"));
    for (const char* hidden : {"Results/LosePanel", "Results/TiePanel", "Results/OpponentLeftGamePanel"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_NE(TextOf("Results/LosePanel/Text"), "you lose! Rook wins the game");
    // The first log text comes with the request and the second only with the panel, so this pair
    // shows that the tie call arrived and was turned away.
    EXPECT_EQ(Log().Count("trying to tie"), 1);
    EXPECT_EQ(Log().Count("tie panel active"), 0);
    Pump().StepSeconds(57.0f);
    EXPECT_EQ(TextOf(BackToMenu), "Back to menu in : 1");
    Pump().StepSeconds(1.0f);
    EXPECT_EQ(TextOf(BackToMenu), "Back to menu in : 0");
    // Zero is shown before the loader is asked, so no scene change has been logged yet.
    EXPECT_EQ(Log().Count("active scene count is"), 0);
    // Read in the frame the loader is asked: the way back then unloads the HUD's own scene.
    for (int frame = 0; frame < 100 && Log().Count("active scene count is") == 0; ++frame) Step();
    EXPECT_EQ(Log().Count("active scene count is"), 1) << "the loader went back to the menu";
    EXPECT_EQ(TextOf(BackToMenu), "Loading Menu Scene");
    // Only the log is read from here on, since the HUD may be gone with its scene. The count
    // staying at 1 shows that the countdown asks the loader once.
    Pump().StepSeconds(5.0f);
    EXPECT_EQ(Log().Count("active scene count is"), 1);
}

TEST_F(MatchHudTest, AResultTextReplacesTheAuthoredOneOnlyWhenGiven) {
    const std::string authored = TextOf("Results/WinPanel/Text");
    // An empty text shows the panel and leaves the authored words in place.
    hud->TurnOnWinCanvas("");
    EXPECT_TRUE(Shown("Results/WinPanel"));
    EXPECT_EQ(TextOf("Results/WinPanel/Text"), authored);

    // The win set this flag, and while it is set further results are turned away. Clearing it lets
    // the same HUD take the tie.
    hud->isBootingToMainMenu = false;
    hud->TurnOnTieCanvas("Draw");
    EXPECT_EQ(TextOf("Results/TiePanel/Text"), "Draw");
    EXPECT_EQ(Log().Count("---------------tie panel active"), 1);
}

TEST_F(MatchHudTest, TheBoardGreysOnlyPlayersGreyedOnTheLiveRanking) {
    hud->SetEndScoreboardData(7, TrackedStatTypes::PlayerName, "Wren");
    hud->SetEndScoreboardData(8, TrackedStatTypes::PlayerName, "Rook");
    hud->SetEndScoreboardData(7, TrackedStatTypes::KilledOtherPlayer, uint16_t{2});
    hud->SetEndScoreboardData(8, TrackedStatTypes::KilledOtherPlayer, uint16_t{5});
    // PlayerLeft is the stat that separates the two: 0 for player 7, who stayed, and 1 for player
    // 8, who left.
    hud->SetEndScoreboardData(7, TrackedStatTypes::PlayerLeft, uint16_t{0});
    hud->SetEndScoreboardData(8, TrackedStatTypes::PlayerLeft, uint16_t{1});
    EXPECT_TRUE(Shown("Results/ScoreBoard"));
    RankingBasedPanel* board = hud->scoreBoardPanel.Get();
    EXPECT_EQ(board->GetValueFromPlayerID(7, TrackedStatTypes::PlayerLeft), 0);
    EXPECT_EQ(board->GetValueFromPlayerID(8, TrackedStatTypes::PlayerLeft), 1);
    // Leaving does not cost a place: player 8 ranks first with five kills, ahead of player 7 with
    // two.
    EXPECT_EQ(board->GetValueFromPlayerID(8, TrackedStatTypes::PlayerRank), 1);
    EXPECT_EQ(board->GetValueFromPlayerID(7, TrackedStatTypes::PlayerRank), 2);
    // Showing the board leaves only the results canvas of the match screen.
    for (const char* hidden : {"TopBar", "ModePanels", "EventFeed", "Countdowns", "InputManager/InputCanvas"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_TRUE(Shown("Results"));
}

TEST_F(MatchHudTest, TheRespawnTextAndDeathScreenFollowTheirFlags) {
    hud->SetRespawnCountdownText("Respawn in : 2 secs", true);
    EXPECT_TRUE(Shown("Countdowns/RespawnCountdown"));
    EXPECT_EQ(TextOf("Countdowns/RespawnCountdown"), "Respawn in : 2 secs");
    // The flag decides whether the text shows, not the words: "Go!" with false hides the
    // countdown.
    hud->SetRespawnCountdownText("Go!", false);
    EXPECT_FALSE(Shown("Countdowns/RespawnCountdown"));
    hud->ChangeDeathScreenVisibility(true);
    EXPECT_TRUE(Shown("DeathScreen"));
    hud->EnableMultiplayerErrorPanelAndSetText("Disconnect From Internet", "Back to Menu Scene");
    EXPECT_TRUE(Shown("MultiplayerErrorPanel"));
    EXPECT_EQ(TextOf("MultiplayerErrorPanel/LowerText"), "Back to Menu Scene");
}

TEST_F(MatchHudTest, ThePowerUpBannerShowsForTwoSecondsFromTheLatestActivation) {
    MPEmblemUI* banner = hud->emblemUI.Get();
    banner->Activate("Jetpack", "Fly for a while", "sprites/ui/Joystick");
    EXPECT_TRUE(Shown("EmblemBanner/Banner"));
    EXPECT_EQ(TextOf("EmblemBanner/Banner/Title"), "Jetpack");
    Pump().StepSeconds(1.5f);
    // The second activation at 1.5 s restarts the two seconds. At 3.0 s the banner has had 1.5 s
    // and still shows; at 3.6 s it has had 2.1 s and is gone. Timed from the first activation, it
    // would have been hidden at 2 s.
    banner->Activate("Armour", "Take less damage", "sprites/ui/Joystick");
    Pump().StepSeconds(1.5f);
    EXPECT_TRUE(Shown("EmblemBanner/Banner"));
    Pump().StepSeconds(0.6f);
    EXPECT_FALSE(Shown("EmblemBanner/Banner"));
}

TEST_F(MatchHudTest, TheMatchScreenBindsTheLocalAvatar) {
    NetworkedGamePlayUI* ui = NetworkedGamePlayUI::Instance();
    ASSERT_NE(ui, nullptr);
    // The authored screen comes with its joystick, so the complaint that a bare screen logs must
    // be absent.
    EXPECT_EQ(Log().Count("Input JoyStick is missing!"), 0);
    // The match input hides its canvas until an avatar is bound; its widgets stand at 6, 1 and 3.
    engine::GameObject* canvas = Object("InputManager/InputCanvas");
    EXPECT_FALSE(canvas->IsActiveSelf());
    // The widgets are found by child index, so reordering the canvas in the template would bind
    // the wrong ones. Checking the names at those indexes catches that.
    EXPECT_EQ(canvas->transform->GetChild(ClientInputManager::joystickChild)->gameObject->name, "Joystick");
    EXPECT_EQ(canvas->transform->GetChild(ClientInputManager::sliderChild)->gameObject->name, "MoveSlider");
    EXPECT_EQ(canvas->transform->GetChild(ClientInputManager::buttonChild)->gameObject->name, "MoveButtons");

    auto* camera = Create("Main Camera")->AddComponent<SimplePlayerFollowCamera>();
    // Has to be set before the call below, which hands the avatar's transform to this camera and
    // marks it initialised.
    ui->simplePlayerFollowCamera = camera;
    engine::GameObject* avatar = Create("Avatar");
    ui->InitGamePlayUIToBeReadyForMultiplayer(avatar);
    EXPECT_EQ(ui->playerObj.Get(), avatar);
    EXPECT_EQ(camera->playerTransfom.Get(), avatar->transform);
    EXPECT_TRUE(camera->isInit);
    EXPECT_TRUE(canvas->IsActiveSelf());
    // The one call reaches the input as well: it shows the canvas and makes the same avatar its
    // player.
    EXPECT_EQ(ui->clientInputManager->_playerObject.Get(), avatar);
    EXPECT_EQ(Log().Count("set initial player with id 0 ,isControlling is False"), 1);
}

// Has no MatchHud, because that template brings its own NetworkedGamePlayUI, which would already
// hold the instance before the test makes its two.
class MatchScreenTest : public support::WorldFixture {};

TEST_F(MatchScreenTest, ASecondMatchScreenGoesAndAMissingJoystickIsReported) {
    engine::GameObject* first = Create("First");
    first->AddComponent<NetworkedGamePlayUI>();
    // The bare object has no joystick, and this is reported as soon as the component is added,
    // without a step.
    EXPECT_EQ(Log().Count("Input JoyStick is missing!"), 1);
    Create("Second")->AddComponent<NetworkedGamePlayUI>();
    // The removal of the second screen's whole object has taken effect after this step, so Find no
    // longer returns it.
    Step();
    EXPECT_EQ(NetworkedGamePlayUI::Instance(), first->GetComponent<NetworkedGamePlayUI>());
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
}

} // namespace
