/*
 * Checks the in-game canvas: which of its children show in the menu and in a level, when it hooks
 * up the player's buttons, how its settings and pause menus hand over to each other, and which web
 * addresses it opens. The first group works on a canvas put together by hand on the level loader
 * fixture, with trigger-only animators. The second instantiates the shipped template and presses
 * its real buttons, following the alpha of each menu as the frames pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlowAnimators.hpp"
#include "LevelLoaderFixture.hpp"
#include "account/CurrencyManager.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/render/Application.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/EventTrigger.hpp"

namespace {

using namespace flowtest;

class GamePlayUITest : public LevelLoaderFixture {
protected:
    void TearDown() override {
        // The hook is static and a test's lambda refers to that test's local variables, so it must
        // not outlive the test.
        engine::Application::browser = nullptr;
        LevelLoaderFixture::TearDown();
    }
    // The fixture's canvas gets a pause and a settings menu and a first weapon button that counts presses.
    void BuildCanvas() {
        BuildMenu(true, 0);
        engine::GameObject* canvasObject = canvas->gameObject;
        // Children are added in a fixed order, after the HUD and menu holders from BuildMenu,
        // because ChildrenShown reports them by position.
        canvas->pauseMenu = Child(canvasObject, "Pause menu");
        AddTriggerAnimator(canvas->pauseMenu.Get(), {"Show", "Hide"});
        canvas->settingsMenu = Child(canvasObject, "Settings");
        AddTriggerAnimator(canvas->settingsMenu.Get(), {"ShowSettings", "HideSettings"});
        engine::GameObject* weapon = Child(canvas->HUD.Get(), "Loadout 1");
        canvas->loadout1 = weapon->AddComponent<engine::Button>();
        // Counts pointer presses, which lets a test notice when the canvas presses the button by
        // itself.
        weapon->AddComponent<engine::EventTrigger>()->AddListener(engine::EventTriggerType::PointerDown,
                                                                  [this](engine::PointerEventData&) { ++presses; });
        Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    // Lists each direct child's own active flag in sibling order, regardless of whether the canvas
    // itself is active.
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
    // Switched on by hand so that the next frame has something to hide.
    canvas->HUD->SetActive(true);
    Step(1);
    EXPECT_EQ(ChildrenShown(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(GamePlayUITest, AFoundPlayerWithItsButtonsSetTakesTheListenersOnce) {
    BuildCanvas();
    Step(1);
    EXPECT_FALSE(canvas->_setListeners);
    canvas->ShowUI();
    // ShowUI has set the buttons, but the listeners also need a player, so this frame must leave
    // them unset.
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
    // The Ref reads false after this frame, and the first canvas must still be the registered
    // instance.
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
    // Sets the opposite triggers first, to show that CloseSettings clears them as well as setting
    // its own. A leftover ShowSettings or Hide would compete with the new trigger.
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
    // Puts the game into PLAY, so the check after Pausetime can tell an untouched state from
    // PAUSED.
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
    // No browser hook is set here, so the address is only written to the log.
    EXPECT_TRUE(canvas->CallOperation("WebLink", engine::OperationArgument("https://example.org/wrenfall")));
    EXPECT_TRUE(Log().Contains("Application.OpenURL: https://example.org/wrenfall (no browser here; not opened)"));

    std::vector<std::string> opened;
    engine::Application::browser = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    canvas->WebLink("http://example.org/a?b=c");
    // The refused inputs cover schemes other than http and https, a space, a line break, a missing
    // host and an empty text. Each logs one refusal, hence the count of 7 below, and none reaches
    // the hook.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "https://example.org/a b",
                                "https://example.org/\n--x", "https:///", "", "ftp://example.org"}) {
        canvas->WebLink(refused);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"http://example.org/a?b=c"}));
    EXPECT_EQ(Log().Count("Application.OpenURL: refused"), 7);
}

} // namespace

namespace {

// The shipped in-game canvas template: its pause menu opens and closes through its own bindings.
class GamePlayUITemplateTest : public support::WorldFixture {
protected:
    void TearDown() override {
        // The test stops time partway through; if it ends early on a failed assertion, time would
        // otherwise stay at 0 for the tests that follow.
        engine::Time::timeScale = 1.0f;
        support::WorldFixture::TearDown();
    }
    // Follows a path of child names from root, one level per turn, and gives null as soon as a
    // name is missing. For "HUD/Pause" it takes "HUD", then "Pause"; with no slash left, start
    // moves past the end and the loop stops. Inactive children are found too, and the first of
    // several with the same name wins.
    engine::GameObject* Find(engine::GameObject* root, const std::string& path) {
        engine::GameObject* at = root;
        std::size_t start = 0;
        while (at && start <= path.size()) {
            std::size_t slash = path.find('/', start);
            if (slash == std::string::npos) slash = path.size();
            const std::string name = path.substr(start, slash - start);
            engine::GameObject* next = nullptr;
            for (int i = 0; i < at->transform->ChildCount() && !next; ++i)
                if (at->transform->GetChild(i)->gameObject->name == name) next = at->transform->GetChild(i)->gameObject;
            at = next;
            start = slash + 1;
        }
        return at;
    }
    void Press(engine::GameObject* root, const std::string& path) {
        engine::GameObject* object = Find(root, path);
        // A failed ASSERT here leaves only Press, not the calling test, so the path is printed to
        // show which button was missing.
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->Press();
    }
};

TEST_F(GamePlayUITemplateTest, ThePauseMenuOpensWhileTimeIsStoppedAndResumeClosesIt) {
    auto canvasTemplate = engine::Resources::Load<engine::ObjectTemplate>("templates/GameplayUI");
    ASSERT_TRUE(canvasTemplate);
    engine::GameObject* root = engine::Instantiate(canvasTemplate);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->CompareTag("GameManager"));
    auto* ui = root->GetComponent<Tallowick::Wrenfall::GamePlayUI>();
    auto* game = root->GetComponent<Tallowick::Wrenfall::GameManager>();
    ASSERT_TRUE(ui && game && root->GetComponent<Tallowick::Wrenfall::CurrencyManager>());
    ui->ShowUI();
    Step(2);
    auto* pauseGroup = ui->pauseMenu->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(pauseGroup, nullptr);
    EXPECT_FLOAT_EQ(pauseGroup->alpha, 0.0f) << "shown as a level starts, the pause menu is still hidden";

    Press(root, "HUD/Pause");
    EXPECT_EQ(game->GetGameState(), Enumerators::GameState::PAUSED);
    // These frames run with the time scale at 0, so the menu can only appear if its animation does
    // not depend on scaled time.
    Step(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_FLOAT_EQ(pauseGroup->alpha, 1.0f);
    EXPECT_FALSE(game->_HUD->IsActiveSelf());

    Press(root, "Pause Menu/Settings");
    Step(2);
    EXPECT_FLOAT_EQ(ui->settingsMenu->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
    EXPECT_FLOAT_EQ(pauseGroup->alpha, 0.0f);
    Press(root, "Menu Holders/Settings Panel/Close");
    Step(2);
    EXPECT_FLOAT_EQ(ui->settingsMenu->GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
    EXPECT_FLOAT_EQ(pauseGroup->alpha, 1.0f) << "without a loader showing the menu, back to the pause menu";

    Press(root, "Pause Menu/Resume");
    EXPECT_EQ(game->GetGameState(), Enumerators::GameState::PLAY);
    Step(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FLOAT_EQ(pauseGroup->alpha, 0.0f);
    EXPECT_TRUE(game->_HUD->IsActiveSelf());
    // Reads through the whole log, so a step that reached the right result but logged a warning on
    // the way still fails the test.
    for (const auto& line : Log().Lines()) EXPECT_NE(line.severity, engine::LogSeverity::Warning) << line.text;
}

} // namespace
