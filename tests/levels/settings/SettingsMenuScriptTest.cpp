// The settings menu over a temporary preferences store: what its creation
// writes and applies, each handler's effect, and the slider's own value.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "audio/UIAudioManager.hpp"
#include "core/input/InputManager.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/GameObject.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/Application.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "levels/flow/GameManager.hpp"
#include "levels/settings/SettingsMenuScript.hpp"
#include "levels/settings/SettingsMenuSlider.hpp"
#include "levels/settings/SettingsMenuSwitchManager.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/RecordingAudioBackend.hpp"
#include "support/WorldFixture.hpp"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Ref;
using namespace Tallowick::Wrenfall;

// The events started since the audio system was made.
std::vector<std::string> Started() {
    std::vector<std::string> started;
    // Keeps the order of the calls, so the last entry is the event started most recently.
    for (const auto& call : platform::AudioSystem::Instance().Recorder()->Calls())
        if (call.kind == platform::AudioCallKind::EventStart) started.push_back(call.path);
    return started;
}

// Sets up a player, an input manager and a game manager for the menu to act on, and builds the
// menu with its widgets on request. Preferences have to be stored before Menu is called, because
// creating the menu is what reads and applies them.
class SettingsMenuScriptTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        // Quality, frame rate and the layout flags are static, so they are put back here and again
        // in TearDown; otherwise one test's settings would show up in the next.
        engine::QualitySettings::Reset();
        engine::Application::targetFrameRate = -1;
        InputManager::classicLayoutS = InputManager::simpleLayoutS = InputManager::touchLayoutS = false;
        GameObject* body = Create("Player2D");
        player = body->AddComponent<PlayerController>();
        // Disabled, as the input manager is below, so that its own frame code does not run and a
        // changed field comes from the menu's handlers.
        player->SetEnabled(false);
        input = Create("InputManager")->AddComponent<InputManager>();
        input->SetEnabled(false);
        game = Create("GameManager")->AddComponent<GameManager>();
    }
    void TearDown() override {
        engine::QualitySettings::Reset();
        engine::Application::targetFrameRate = -1;
        InputManager::classicLayoutS = InputManager::simpleLayoutS = InputManager::touchLayoutS = false;
        support::WorldFixture::TearDown();
    }

    GameObject* Shown(const std::string& name) {
        GameObject* object = Create(name);
        object->SetActive(true);
        return object;
    }
    // A switch object with its manager; its buttons both shown, as authored.
    void MakeSwitch(Ref<GameObject>& on, Ref<GameObject>& off, Ref<GameObject>& widget) {
        // Both buttons start out shown, a state no handler leaves behind: after one has run,
        // exactly one of them is visible. That is how the tests tell an untouched switch from a
        // switched one.
        on = Shown("On");
        off = Shown("Off");
        widget = Create("Switch");
        widget->AddComponent<SettingsMenuSwitchManager>()->switchStatus = false;
    }
    // Fills the menu's own fields through pointers. The order is the one in which the results are
    // read later, for example high, mid, low.
    void MakeRadio(std::array<Ref<engine::Toggle>*, 3> toggles, std::array<Ref<GameObject>*, 3> rings) {
        for (auto* toggle : toggles) *toggle = Create("Toggle")->AddComponent<engine::Toggle>();
        for (auto* ring : rings) *ring = Shown("Ring");
    }
    Ref<SettingsMenuSlider> MakeSlider(const std::string& name) {
        GameObject* object = Create(name);
        auto* slider = object->AddComponent<engine::Slider>();
        // Volumes are stored from 0 to 100, so the range is widened before any value arrives; a
        // value above the maximum would be cut.
        slider->SetMaxValue(100.0f);
        auto* manager = object->AddComponent<SettingsMenuSlider>();
        manager->value = Create(name + " Value")->AddComponent<engine::Text>();
        return manager;
    }
    // The menu with every widget, created (its Awake run) once `wire` has adjusted it.
    SettingsMenuScript* Menu(const std::function<void(SettingsMenuScript&)>& wire = {}) {
        GameObject* object = Create("Settings Panel");
        // The object is inactive while the component is added, which holds back its Awake.
        // Otherwise the menu would apply the stored options before a single widget had been
        // assigned.
        object->SetActive(false);
        auto* m = object->AddComponent<SettingsMenuScript>();
        m->inputManager = input;
        m->gameManager = game;
        m->controlStyleSelection1 = Shown("Marker 1");
        m->controlStyleSelection2 = Shown("Marker 2");
        m->controlStyleSelection3 = Shown("Marker 3");
        MakeSwitch(m->swingingButtonOn, m->swingingButtonOff, m->swingingButtonSwitch);
        MakeSwitch(m->shootingButtonOn, m->shootingButtonOff, m->shootingButtonSwitch);
        MakeSwitch(m->soundButtonOn, m->soundButtonOff, m->soundButtonSwitch);
        MakeSwitch(m->friendRequestOn, m->friendRequestOff, m->friendRequestSwitch);
        MakeSwitch(m->tradeRequestOn, m->tradeRequestOff, m->tradeRequestSwitch);
        MakeSwitch(m->subtitlesOn, m->subtitlesOff, m->subtitlesSwitch);
        MakeRadio({&m->graphicsHigh, &m->graphicsMid, &m->graphicsLow},
                  {&m->graphicRing1, &m->graphicRing2, &m->graphicRing3});
        MakeRadio({&m->framerateHigh, &m->framerateMid, &m->framerateLow}, {&m->fpsRing1, &m->fpsRing2, &m->fpsRing3});
        MakeRadio({&m->highDetailGraphics, &m->standardGraphics, &m->colourBlindGraphics},
                  {&m->graphicsModeRing1, &m->graphicsModeRing2, &m->graphicsModeRing3});
        m->musicSliderManager = MakeSlider("Music");
        m->SFXSliderManager = MakeSlider("SFX");
        m->ambientSliderManager = MakeSlider("Ambient");
        // Runs after the standard wiring and before Awake, so a test can take a reference away or
        // add a listener and have creation see it.
        if (wire) wire(*m);
        object->SetActive(true);
        return m;
    }

    static bool SwitchOn(const Ref<GameObject>& widget) {
        return widget->GetComponent<SettingsMenuSwitchManager>()->switchStatus;
    }
    // Which of three objects are shown, as "101".
    static std::string Shows(const Ref<GameObject>& a, const Ref<GameObject>& b, const Ref<GameObject>& c) {
        // Starts from an empty string so that the characters are appended; two char values added
        // together would give a number.
        return std::string() + (a->IsActiveSelf() ? '1' : '0') + (b->IsActiveSelf() ? '1' : '0') +
               (c->IsActiveSelf() ? '1' : '0');
    }
    static std::string Interactable(const Ref<engine::Toggle>& a, const Ref<engine::Toggle>& b,
                                    const Ref<engine::Toggle>& c) {
        return std::string() + (a->interactable ? '1' : '0') + (b->interactable ? '1' : '0') +
               (c->interactable ? '1' : '0');
    }

    Ref<PlayerController> player;
    Ref<InputManager> input;
    Ref<GameManager> game;
};

// Ten texts and three slider values make the thirteen defaults. Writing them is all the first
// creation does, so widgets, quality and frame rate must still be as they were authored.
TEST_F(SettingsMenuScriptTest, FirstStartWritesTheThirteenDefaultsToTheFileAndAppliesNone) {
    SettingsMenuScript* menu = Menu();
    const std::pair<const char*, const char*> texts[] = {
        {"SwingAssist", "Off"},     {"AutomaticShooting", "Off"}, {"ControlStyle", "Joystick"}, {"SoundToggle", "On"},
        {"GraphicsSetting", "Mid"}, {"FramerateSetting", "Mid"},  {"FriendRequest", "Off"},     {"TradeRequest", "Off"},
        {"Subtitles", "Off"},       {"GraphicsMode", "Standard"}};
    // The fallback differs from each default, so an absent key can't pass as written.
    for (const auto& [key, value] : texts) EXPECT_EQ(PlayerPrefs::GetString(key, "missing"), value) << key;
    for (const char* key : {"MusicSlider", "SFXSlider", "AmbientSlider"})
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(key, -1.0f), 100.0f) << key;

    // Reads the file itself rather than asking PlayerPrefs, which would also answer from values
    // not yet saved.
    std::ifstream file(PlayerPrefs::Store().FilePath());
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (const SettingsMenuScript::Option& option : SettingsMenuScript::Options())
        EXPECT_NE(written.find(option.key), std::string::npos) << option.key << " is on disk";

    // Widgets and game keep their authored state.
    EXPECT_EQ(Shows(menu->controlStyleSelection1, menu->controlStyleSelection2, menu->controlStyleSelection3), "111");
    EXPECT_EQ(Shows(menu->soundButtonOn, menu->soundButtonOff, menu->fpsRing1), "111");
    EXPECT_FALSE(SwitchOn(menu->swingingButtonSwitch));
    EXPECT_EQ(Interactable(menu->graphicsHigh, menu->graphicsMid, menu->graphicsLow), "111");
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(engine::Application::targetFrameRate, -1);
    EXPECT_FALSE(InputManager::classicLayoutS);
    // The stored 100 was not passed to the slider, so its label is still empty.
    EXPECT_EQ(menu->musicSliderManager->value->text, "");
    EXPECT_FALSE(Log().Contains("level set to"));
}

TEST_F(SettingsMenuScriptTest, StoredOptionsAreAppliedThroughTheirHandlersOnCreation) {
    struct Case {
        const char* key;
        const char* stored;
        std::function<void(SettingsMenuScript&)> expect;
    };
    // Each row stores one key and checks what creation made of it. In the radio groups the chosen
    // toggle is locked and its ring shown: "Low" is third, so the toggles read "110" and the rings
    // "001". The last rows hold texts that match no option exactly, and there the widgets must
    // stay as authored.
    const Case cases[] = {
        {"SwingAssist", "On",
         [&](SettingsMenuScript& m) {
             EXPECT_TRUE(SwitchOn(m.swingingButtonSwitch));
             // The third place is the switch widget itself, which stays visible: "101" means that
             // the On button is shown and the Off button hidden.
             EXPECT_EQ(Shows(m.swingingButtonOn, m.swingingButtonOff, m.swingingButtonSwitch), "101");
             EXPECT_TRUE(player->automaticSwinging);
         }},
        {"AutomaticShooting", "On", [](SettingsMenuScript& m) { EXPECT_TRUE(SwitchOn(m.shootingButtonSwitch)); }},
        {"FriendRequest", "Off",
         [](SettingsMenuScript& m) {
             EXPECT_FALSE(SwitchOn(m.friendRequestSwitch));
             EXPECT_EQ(Shows(m.friendRequestOn, m.friendRequestOff, m.friendRequestSwitch), "011");
         }},
        {"TradeRequest", "On", [](SettingsMenuScript& m) { EXPECT_TRUE(SwitchOn(m.tradeRequestSwitch)); }},
        {"Subtitles", "On", [](SettingsMenuScript& m) { EXPECT_TRUE(SwitchOn(m.subtitlesSwitch)); }},
        {"SoundToggle", "On",
         [](SettingsMenuScript& m) {
             EXPECT_FALSE(SwitchOn(m.soundButtonSwitch)) << "no audio manager: stored only";
             EXPECT_EQ(Shows(m.soundButtonOn, m.soundButtonOff, m.soundButtonSwitch), "111");
         }},
        {"GraphicsSetting", "Low",
         [](SettingsMenuScript& m) {
             // Low is quality level 0, and High in the next row is level 2.
             EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
             EXPECT_EQ(Interactable(m.graphicsHigh, m.graphicsMid, m.graphicsLow), "110");
             EXPECT_EQ(Shows(m.graphicRing1, m.graphicRing2, m.graphicRing3), "001");
         }},
        {"GraphicsSetting", "High",
         [](SettingsMenuScript&) { EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2); }},
        {"FramerateSetting", "Low",
         [](SettingsMenuScript& m) {
             EXPECT_EQ(engine::Application::targetFrameRate, 30);
             EXPECT_EQ(Shows(m.fpsRing1, m.fpsRing2, m.fpsRing3), "001");
         }},
        {"GraphicsMode", "ColourBlind",
         [](SettingsMenuScript& m) {
             EXPECT_EQ(Interactable(m.highDetailGraphics, m.standardGraphics, m.colourBlindGraphics), "110");
             EXPECT_EQ(Shows(m.graphicsModeRing1, m.graphicsModeRing2, m.graphicsModeRing3), "001");
         }},
        {"ControlStyle", "Slider",
         [&](SettingsMenuScript& m) {
             // The text "Slider" goes with the touch layout flag, the SLIDER control type and the
             // third marker, and all three have to change together.
             EXPECT_TRUE(InputManager::touchLayoutS);
             EXPECT_EQ(input->controlTypeToUse, InputManager::ControlType::SLIDER);
             EXPECT_EQ(Shows(m.controlStyleSelection1, m.controlStyleSelection2, m.controlStyleSelection3), "001");
         }},
        {"ControlStyle", "buttons",
         [&](SettingsMenuScript& m) {
             EXPECT_FALSE(InputManager::simpleLayoutS) << "the names are exact";
             EXPECT_EQ(Shows(m.controlStyleSelection1, m.controlStyleSelection2, m.controlStyleSelection3), "111");
         }},
        {"SwingAssist", "Maybe",
         [&](SettingsMenuScript& m) {
             EXPECT_FALSE(player->automaticSwinging);
             EXPECT_EQ(Shows(m.swingingButtonOn, m.swingingButtonOff, m.swingingButtonSwitch), "111");
         }},
        {"GraphicsMode", "Fancy",
         [](SettingsMenuScript& m) {
             EXPECT_EQ(Interactable(m.highDetailGraphics, m.standardGraphics, m.colourBlindGraphics), "111");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        // Removes the previous row's key, so the option under test is the only one stored when the
        // menu is created.
        PlayerPrefs::DeleteAll();
        engine::QualitySettings::Reset();
        // The player and the layout flags are shared by the rows, so a true left by an earlier one
        // would hide a handler that did nothing.
        player->automaticSwinging = false;
        InputManager::classicLayoutS = InputManager::simpleLayoutS = InputManager::touchLayoutS = false;
        PlayerPrefs::SetString(c.key, c.stored);
        c.expect(*Menu());
        // Whatever the handler made of it, the text stays stored as it was, so the
        // next creation passes it again.
        EXPECT_EQ(PlayerPrefs::GetString(c.key), c.stored);
    }
}

TEST_F(SettingsMenuScriptTest, ButtonsWithoutAnInputManagerMoveTheMarkersAndKeepTheLayout) {
    PlayerPrefs::SetString("ControlStyle", "Buttons");
    SettingsMenuScript* menu = Menu([](SettingsMenuScript& m) { m.inputManager = nullptr; });
    // The markers follow the stored text even without an input manager, but the layout flag and
    // the control type need one and stay as they were.
    EXPECT_EQ(Shows(menu->controlStyleSelection1, menu->controlStyleSelection2, menu->controlStyleSelection3), "010");
    EXPECT_FALSE(InputManager::simpleLayoutS);
    EXPECT_EQ(input->controlTypeToUse, InputManager::ControlType::JOYSTICK);
}

TEST_F(SettingsMenuScriptTest, EachLoadedLevelsInputManagerTakesTheStoredControlStyle) {
    PlayerPrefs::SetString("ControlStyle", "Slider");
    SettingsMenuScript* menu = Menu([](SettingsMenuScript& m) { m.inputManager = nullptr; });
    EXPECT_EQ(input->controlTypeToUse, InputManager::ControlType::JOYSTICK);
    // The event is raised by hand in place of a real scene load. The menu has to find the level's
    // input manager itself and pass it the stored style, which it could not do at creation.
    engine::SceneManager::sceneLoaded.Invoke(nullptr, engine::LoadSceneMode::Additive);
    EXPECT_EQ(menu->inputManager.Get(), input.Get());
    EXPECT_EQ(input->controlTypeToUse, InputManager::ControlType::SLIDER);
}

TEST_F(SettingsMenuScriptTest, HighFramerateChoosesHighAndRunsAtNinetyWithoutVerticalSync) {
    PlayerPrefs::SetString("FramerateSetting", "High");
    SettingsMenuScript* menu = Menu();
    // High is first in the group: its toggle is locked, giving "011", and its ring alone is shown,
    // giving "100".
    EXPECT_EQ(Interactable(menu->framerateHigh, menu->framerateMid, menu->framerateLow), "011");
    EXPECT_EQ(Shows(menu->fpsRing1, menu->fpsRing2, menu->fpsRing3), "100");
    EXPECT_EQ(engine::Application::targetFrameRate, 90);
    EXPECT_EQ(engine::QualitySettings::vSyncCount, 0);

    // Without the game manager the group is left as it is.
    engine::Application::targetFrameRate = -1;
    menu->gameManager = nullptr;
    // The choice is stored before the missing game manager matters. The toggles still show High as
    // chosen and the target rate stays at -1.
    menu->Framerate("Low");
    EXPECT_EQ(PlayerPrefs::GetString("FramerateSetting"), "Low");
    EXPECT_EQ(Interactable(menu->framerateHigh, menu->framerateMid, menu->framerateLow), "011");
    EXPECT_EQ(engine::Application::targetFrameRate, -1);
}

TEST_F(SettingsMenuScriptTest, StoredSoundOffPlaysTheSoundOffEventOnceAnAudioManagerIsAssigned) {
    PlayerPrefs::SetString("SoundToggle", "Off");
    // Starts a new recorder before the audio manager is created, so the list compared below holds
    // nothing from earlier tests.
    platform::AudioSystem::ResetInstance();
    Ref<UIAudioManager> sound = Create("UI Audio")->AddComponent<UIAudioManager>();
    SettingsMenuScript* menu = Menu([&](SettingsMenuScript& m) { m.audioManager = sound.Get(); });
    // Compares the whole list, so a second event or a sound-on event during creation would fail as
    // well.
    EXPECT_EQ(Started(), std::vector<std::string>{"event:/SFX/UI/Snapshot Events/UI_Sound_Off"});
    EXPECT_FALSE(SwitchOn(menu->soundButtonSwitch));
    EXPECT_EQ(Shows(menu->soundButtonOn, menu->soundButtonOff, menu->soundButtonSwitch), "011");

    // With an audio manager present the handler plays its event and also moves the buttons, from
    // "011" to "101".
    menu->SoundToggle("On");
    EXPECT_EQ(Started().back(), "event:/SFX/UI/Snapshot Events/UI_Sound_On");
    EXPECT_EQ(Shows(menu->soundButtonOn, menu->soundButtonOff, menu->soundButtonSwitch), "101");
}

TEST_F(SettingsMenuScriptTest, ASliderStoresTheRealValueShowsItsWholePartAndPassesItToTheVolume) {
    PlayerPrefs::SetFloat("MusicSlider", 57.9f);
    std::vector<float> volume;
    SettingsMenuScript* menu = Menu([&](SettingsMenuScript& m) {
        auto* slider = m.musicSliderManager->GetComponent<engine::Slider>();
        // The menu's own handler is bound like the volume handler beside it.
        slider->onValueChanged.AddListener([&m](float v) { m.MusicSlider(v); });
        slider->onValueChanged.AddListener([&volume](float v) { volume.push_back(v); });
    });
    auto* slider = menu->musicSliderManager->GetComponent<engine::Slider>();
    // Showing 57 moves the slider, and the slider calls the bound handler again with 57. The
    // stored value must still be 57.9, so that inner call may not overwrite it.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MusicSlider"), 57.9f);
    EXPECT_EQ(menu->musicSliderManager->sliderValue, 57);
    EXPECT_EQ(menu->musicSliderManager->value->text, "57");
    EXPECT_FLOAT_EQ(slider->GetValue(), 57.0f);
    EXPECT_EQ(volume, std::vector<float>{57.0f});
    EXPECT_TRUE(Log().Contains("Music level set to 57.9"));

    // A drag goes through the same listeners: the slider shows the whole part,
    // and the volume hears it, then the dragged value itself.
    slider->SetValue(42.5f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MusicSlider"), 42.5f);
    EXPECT_EQ(menu->musicSliderManager->value->text, "42");
    // Follows from the order of the listeners. The drag to 42.5 reaches the menu first, which sets
    // the slider to 42, and the volume hears 42 from that inner change. Only then does the outer
    // call go on to the volume listener with 42.5.
    EXPECT_EQ(volume, (std::vector<float>{57.0f, 42.0f, 42.5f}));

    // Each slider has its own key and message.
    menu->SFXSlider(-0.5f);
    menu->AmbientSlider(3e10f);
    EXPECT_EQ(menu->SFXSliderManager->value->text, "0");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SFXSlider"), -0.5f);
    EXPECT_TRUE(Log().Contains("SFX level set to -0.5"));
    EXPECT_TRUE(Log().Contains("Ambient level set to 3E+10"));
    // 3e10 does not fit an int, and converting such a float is undefined in C++, so it has to be
    // limited before the conversion.
    EXPECT_EQ(menu->ambientSliderManager->sliderValue, 2147483647) << "held at the end of the range";
}

TEST_F(SettingsMenuScriptTest, TheSlidersSetTheSoundManagersVolumesAndAMenuWithoutOneTakesTheNewestOnASceneLoad) {
    platform::AudioSystem::ResetInstance();
    SettingsMenuScript* menu = Menu();
    // Both managers are created after the menu, so it starts without one; the level's is created
    // last, which makes it the newest.
    Ref<UIAudioManager> menuAudio = Create("Menu Audio")->AddComponent<UIAudioManager>();
    Ref<UIAudioManager> levelAudio = Create("Level Audio")->AddComponent<UIAudioManager>();
    menu->MusicSlider(20.0f);
    EXPECT_FLOAT_EQ(levelAudio->MXVolume, 1.0f) << "no manager yet: stored only";

    engine::SceneManager::sceneLoaded.Invoke(nullptr, engine::LoadSceneMode::Additive);
    menu->MusicSlider(20.0f);
    menu->SFXSlider(0.0f);
    menu->AmbientSlider(50.0f);
    // Slider values are divided by 100: 20 becomes 0.2 and 50 becomes 0.5. At 0 the effects bus is
    // also muted.
    EXPECT_FLOAT_EQ(levelAudio->MXVolume, 0.2f);
    EXPECT_FLOAT_EQ(levelAudio->SFXVolume, 0.0f);
    EXPECT_FLOAT_EQ(levelAudio->AMBVolume, 0.5f);
    EXPECT_TRUE(levelAudio->_SFXBus.GetMute());
    // The older manager is left alone, so its music volume is still the initial 1.0.
    EXPECT_FLOAT_EQ(menuAudio->MXVolume, 1.0f) << "the newest manager is taken";
}

TEST_F(SettingsMenuScriptTest, ASwitchDrivesItsAnimatorAndReplaysItsStatusWhenEnabled) {
    SettingsMenuScript* menu = Menu();
    std::string error;
    auto controller = engine::AnimatorController::FromJsonText(
        R"({"parameters": [{"name": "On", "type": "Trigger"}, {"name": "Off", "type": "Trigger"}],
            "layers": [{"name": "Base Layer", "defaultState": "Off", "states": [{"name": "Off"}, {"name": "On"}]}]})",
        "Switch", error);
    ASSERT_TRUE(controller) << error;
    auto* animator = menu->subtitlesSwitch->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = controller;
    // Set beforehand so that switching on has something to clear; left standing beside the new
    // trigger, it could pull the animator back to Off.
    animator->SetTrigger("Off");

    menu->SubtitlesToggle("On");
    // No frame runs between the call and these checks, so the trigger has not been used up and can
    // be read as a bool.
    EXPECT_TRUE(animator->GetBool("On"));
    EXPECT_FALSE(animator->GetBool("Off")) << "the other trigger is reset";

    auto* manager = menu->subtitlesSwitch->GetComponent<SettingsMenuSwitchManager>();
    menu->subtitlesSwitch->SetActive(false);
    // Changed while the switch is hidden and without a handler, so what the animator shows
    // afterwards must come from the enabling itself.
    manager->switchStatus = false;
    menu->subtitlesSwitch->SetActive(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Off")) << "played at once";
    EXPECT_TRUE(animator->GetBool("Off"));
    // The On trigger set earlier is cleared during the replay; otherwise both triggers would be
    // waiting at once.
    EXPECT_FALSE(animator->GetBool("On"));
}

} // namespace
