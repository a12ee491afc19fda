#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlowAnimators.hpp"
#include "LevelLoaderFixture.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/render/Application.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/EventTrigger.hpp"

namespace {

using namespace flowtest;

class GamePlayUITest : public LevelLoaderFixture {
protected:
    void TearDown() override {
        engine::Application::browser = nullptr;
        LevelLoaderFixture::TearDown();
    }
    // The fixture's canvas gets a pause and a settings menu and a first weapon button that counts presses.
    void BuildCanvas() {
        BuildMenu(true, 0);
        engine::GameObject* canvasObject = canvas->gameObject;
        canvas->pauseMenu = Child(canvasObject, "Pause menu");
        AddTriggerAnimator(canvas->pauseMenu.Get(), {"Show", "Hide"});
        canvas->settingsMenu = Child(canvasObject, "Settings");
        AddTriggerAnimator(canvas->settingsMenu.Get(), {"ShowSettings", "HideSettings"});
        engine::GameObject* weapon = Child(canvas->HUD.Get(), "Loadout 1");
        canvas->loadout1 = weapon->AddComponent<engine::Button>();
        weapon->AddComponent<engine::EventTrigger>()->AddListener(engine::EventTriggerType::PointerDown,
                                                                  [this](engine::PointerEventData&) { ++presses; });
        Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    std::vector<bool> ChildrenShown() {
        std::vector<bool> shown;
        for (int i = 0; i < canvas->transform->ChildCount(); ++i)
            shown.push_back(canvas->transform->GetChild(i)->gameObject->IsActiveSelf());
        return shown;
    }
    int presses = 0;
};

TEST_F(GamePlayUITest, InTheMenuOnlyTheMenuHoldersShowAndInALevelEverything) {
    BuildCanvas();
    Step(1);
    EXPECT_TRUE(Log().Contains("Found the level loader"));
    EXPECT_TRUE(Log().Contains("Hide UI"));
    // HUD, menu holders, pause menu, settings
    EXPECT_EQ(ChildrenShown(), (std::vector<bool>{false, true, false, false}));

    UseLevels({1, 2});
    Play(1);
    EXPECT_EQ(ChildrenShown(), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(canvas->_setButtons);
    EXPECT_EQ(presses, 1) << "ShowUI presses the first weapon button";

    // Back in the menu the per-frame hook folds the canvas again.
    loader->LoadMainMenu(true);
    canvas->HUD->SetActive(true);
    Step(1);
    EXPECT_EQ(ChildrenShown(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(GamePlayUITest, AFoundPlayerWithItsButtonsSetTakesTheListenersOnce) {
    BuildCanvas();
    Step(1);
    EXPECT_FALSE(canvas->_setListeners);
    canvas->ShowUI();
    Step(1);
    EXPECT_FALSE(canvas->_setListeners) << "no player yet";
    engine::GameObject* player = Create("Player2D");
    player->tag = "Player";
    player->AddComponent<PlayerController>();
    Step(1);
    EXPECT_TRUE(canvas->_setListeners);
}

TEST_F(GamePlayUITest, ASecondCanvasDestroysItsObjectOnCreation) {
    BuildCanvas();
    engine::Ref<engine::GameObject> copy = Create("Canvas copy");
    copy->AddComponent<GamePlayUI>();
    Step(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(GamePlayUI::Instance(), canvas.Get());
}

TEST_F(GamePlayUITest, ClosingTheSettingsReturnsToThePauseMenuOnlyInALevel) {
    BuildCanvas();
    Step(1);
    canvas->CloseSettings();
    EXPECT_TRUE(TriggerSet(canvas->settingsMenu.Get(), "HideSettings"));
    EXPECT_FALSE(TriggerSet(canvas->pauseMenu.Get(), "Show"));

    UseLevels({1});
    Play(1);
    canvas->settingsMenu->GetComponent<engine::Animator>()->SetTrigger("ShowSettings");
    canvas->pauseMenu->GetComponent<engine::Animator>()->SetTrigger("Hide");
    canvas->CloseSettings();
    EXPECT_FALSE(TriggerSet(canvas->settingsMenu.Get(), "ShowSettings"));
    EXPECT_TRUE(TriggerSet(canvas->pauseMenu.Get(), "Show"));
    EXPECT_FALSE(TriggerSet(canvas->pauseMenu.Get(), "Hide"));
}

TEST_F(GamePlayUITest, PauseTimeLeavesTheGameState) {
    BuildCanvas();
    Step(1);
    game->UnpauseGame();
    canvas->Pausetime();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(game->GetGameState(), Enumerators::GameState::PLAY);
    canvas->UnpauseTime();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(GamePlayUITest, WebLinksOpenOnlyWebAddressesAndHeadlessOnlyLogThem) {
    BuildCanvas();
    Step(1);
    EXPECT_TRUE(canvas->CallOperation("WebLink", engine::OperationArgument("https://example.org/wrenfall")));
    EXPECT_TRUE(Log().Contains("Application.OpenURL: https://example.org/wrenfall (no browser here; not opened)"));

    std::vector<std::string> opened;
    engine::Application::browser = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    canvas->WebLink("http://example.org/a?b=c");
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "https://example.org/a b",
                                "https://example.org/\n--x", "https:///", "", "ftp://example.org"}) {
        canvas->WebLink(refused);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"http://example.org/a?b=c"}));
    EXPECT_EQ(Log().Count("Application.OpenURL: refused"), 7);
}

} // namespace
