/*
 * Checks the game manager's state changes, frame rate presets and level control. Simple operations
 * run on a manager made by Alone, with just a HUD and a joystick; pausing into the menu and
 * restarting use the fixture's full menu and loader. State, time scale and HUD are compared
 * separately because an operation may change one and leave the others, and several of the values
 * involved are static and outlast a single object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FlowAnimators.hpp"
#include "LevelLoaderFixture.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/Application.hpp"
#include "engine/render/QualitySettings.hpp"

namespace {

using namespace flowtest;
using State = Enumerators::GameState;

class GameManagerTest : public LevelLoaderFixture {
protected:
    // The presets write to static settings, which would carry over into later tests unless they
    // are put back here.
    void TearDown() override {
        engine::Application::targetFrameRate = -1;
        engine::QualitySettings::vSyncCount = 1;
        LevelLoaderFixture::TearDown();
    }
    // A game manager alone, its Start run.
    GameManager* Alone() {
        engine::GameObject* object = Create("GameManager");
        object->tag = "GameManager";
        auto* manager = object->AddComponent<GameManager>();
        manager->_HUD = Create("HUD");
        manager->_joyStick = Create("Joystick");
        // Runs the manager's Start, so the HUD and joystick have to be assigned before this.
        Step(1);
        return manager;
    }
};

// One row of the operation table: the call to make and what must hold afterwards. The joystick is
// expected to follow hudOn as well.
struct StateCase {
    const char* operation;
    std::function<void(GameManager&)> call;
    State state;
    float timeScale;
    bool hudOn;
};

TEST_F(GameManagerTest, EachOperationEntersItsStateWithoutCheckingTheOneBefore) {
    // A time scale of 0.5 is the value set before each call, so a row that expects it says the
    // operation leaves time alone. The two DeathScreen rows show that the state moves to DEATH at
    // 0 health but stays as it was at 5.
    const StateCase cases[] = {
        {"PauseGame", [](GameManager& g) { g.PauseGame(); }, State::PAUSED, 0.0f, false},
        {"UnpauseGame", [](GameManager& g) { g.UnpauseGame(); }, State::PLAY, 1.0f, true},
        {"StartScreen", [](GameManager& g) { g.StartScreen(); }, State::START, 0.5f, true},
        {"StartLevel", [](GameManager& g) { g.StartLevel(); }, State::PLAY, 0.5f, true},
        {"LevelComplete", [](GameManager& g) { g.LevelComplete(); }, State::COMPLETE, 0.5f, true},
        {"DeathScreen at 0 health", [](GameManager& g) { g.DeathScreen(); }, State::DEATH, 0.5f, true},
        {"DeathScreen at 5 health",
         [](GameManager& g) {
             g._health = 5.0f;
             g.DeathScreen();
         },
         State::COMPLETE, 0.5f, true},
    };
    GameManager* game = Alone();
    EXPECT_EQ(game->GetGameState(), State::START);
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.operation);
        // Each case starts from COMPLETE, half speed and the HUD up, so a no-op shows.
        game->_gameState = State::COMPLETE;
        engine::Time::timeScale = 0.5f;
        game->_HUD->SetActive(true);
        game->_joyStick->SetActive(true);
        game->_health = 0.0f;
        c.call(*game);
        EXPECT_EQ(game->GetGameState(), c.state);
        EXPECT_FLOAT_EQ(engine::Time::timeScale, c.timeScale);
        EXPECT_EQ(game->_HUD->IsActiveSelf(), c.hudOn);
        EXPECT_EQ(game->_joyStick->IsActiveSelf(), c.hudOn);
    }
}

TEST_F(GameManagerTest, StartReadsTheStoryLevelAndASecondManagerDestroysItsObject) {
    // Stored before the manager is created, because Start reads it once into _LevelNumber.
    engine::PlayerPrefs::SetInt("StoryLevel", 4);
    GameManager* game = Alone();
    EXPECT_EQ(game->_LevelNumber, 4);
    EXPECT_EQ(GameManager::Instance(), game);
    // Held as a Ref because it turns false when the object is destroyed, where a raw pointer would
    // be left dangling.
    engine::Ref<engine::GameObject> second = Create("GameManager copy");
    second->AddComponent<GameManager>();
    Step(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(GameManager::Instance(), game);
}

TEST_F(GameManagerTest, TheDeathScreenShowsWithItsTriggerEvenWhenTheStateStays) {
    GameManager* game = Alone();
    game->_deathScreen = Create("Death screen");
    AddTriggerAnimator(game->_deathScreen.Get(), {"Show"});
    game->_deathScreen->SetActive(false);
    // With health left the state does not change, but the screen, its trigger and the hidden HUD
    // do not depend on that.
    game->_health = 5.0f;
    game->DeathScreen();
    EXPECT_EQ(game->GetGameState(), State::START);
    EXPECT_TRUE(game->_deathScreen->IsActiveSelf());
    EXPECT_TRUE(TriggerSet(game->_deathScreen.Get(), "Show"));
    EXPECT_FALSE(game->_HUD->IsActiveSelf());
}

TEST_F(GameManagerTest, FrameRatePresetsSwitchVerticalSyncOff) {
    GameManager* game = Alone();
    const std::pair<void (GameManager::*)(), int> presets[] = {
        {&GameManager::LowFPS, 30}, {&GameManager::MidFPS, 60}, {&GameManager::HighFPS, 90}};
    for (const auto& [preset, rate] : presets) {
        // Switched on again for each preset, so the 0 checked below comes from this preset and not
        // from the one before.
        engine::QualitySettings::vSyncCount = 1;
        (game->*preset)();
        EXPECT_EQ(engine::Application::targetFrameRate, rate);
        EXPECT_EQ(engine::QualitySettings::vSyncCount, 0);
    }
    // The preset reads its rate from the field on each call, so a change made after Start takes
    // effect.
    game->_targetHighFrameRate = 120;
    EXPECT_TRUE(game->CallOperation("HighFPS"));
    EXPECT_EQ(engine::Application::targetFrameRate, 120);
}

TEST_F(GameManagerTest, PauseThenMenuKeepsTimeStoppedUntilTheNextLevelLoad) {
    BuildMenu();
    UseLevels({1, 2});
    Play(1);
    ASSERT_EQ(loader->GetCurrentSceneType(), Enumerators::SceneType::LEVEL);
    game->PauseGame();
    game->LoadMainMenu();
    // Frames still advance with the time scale at 0, so the level finishes unloading while the
    // game stays paused.
    Step(3);
    EXPECT_EQ(loader->GetCurrentSceneType(), Enumerators::SceneType::MENU);
    EXPECT_FALSE(Loaded("Level 1"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(game->GetGameState(), State::PAUSED);
    EXPECT_FALSE(game->_joyStick->IsActiveSelf());

    // Going to the menu left time stopped, so the test starts it again itself before playing the
    // next level.
    engine::Time::timeScale = 1.0f;
    Play(2);
    EXPECT_EQ(game->GetGameState(), State::PLAY);
}

TEST_F(GameManagerTest, RestartInALevelRemembersItAndReloadsItAlone) {
    BuildMenu();
    UseLevels({1, 2});
    Play(1);
    game->_HUD->SetActive(false);
    game->PauseGame();
    game->RestartLevel();
    // Pausing hid the HUD, so it is the restart that brings it back, although the state remains
    // PAUSED.
    EXPECT_TRUE(game->_HUD->IsActiveSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StoryLevel"), 1);
    EXPECT_EQ(game->GetGameState(), State::PAUSED) << "the restart leaves the state and the time scale";
    engine::Time::timeScale = 1.0f;
    FinishLoads();
    EXPECT_TRUE(Loaded("Level 1"));
    EXPECT_EQ(engine::SceneManager::SceneCount(), 1) << "a single-mode load";
    EXPECT_EQ(Copies(1), 1);
    EXPECT_TRUE(game) << "the game manager survives the load";
}

TEST_F(GameManagerTest, TheObsoleteDeleteButtonOnlyWarns) {
    GameManager* game = Alone();
    // Calling it by name still succeeds, so a button bound to it finds its operation and gets only
    // the warning.
    EXPECT_TRUE(game->CallOperation("BTN_ACTION_DELETESAVEDATA"));
    EXPECT_TRUE(Log().Contains("OBSOLETE FUNCTION CALLED"));
}

} // namespace
