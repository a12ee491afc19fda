// The main menu as authored: its mixer takes the stored sliders, its music and
// ambience start, the settings panel on the in-game canvas drives that mixer,
// and the map's play button clicks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MixAndMusicFixture.hpp"
#include "audio/UIAudioManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "levels/settings/SettingsMenuScript.hpp"
#include "levels/settings/SettingsMenuSlider.hpp"

namespace {

using namespace Tallowick::Wrenfall;

class MainMenuAudioTest : public support::MixAndMusicFixture {
protected:
    // By name and parent's name: the loader's object, which holds the map, has
    // moved to the persistent scene, and the canvas is a template.
    static engine::Button* ButtonNamed(const char* parent, const char* name) {
        for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>(true)) {
            const engine::Transform* above = button->transform->GetParent();
            if (button->GetName() == name && above && above->gameObject->name == parent) return button;
        }
        return nullptr;
    }
};

TEST_F(MainMenuAudioTest, TheMenuStartsItsMusicAndAmbienceAndItsSettingsDriveItsMixer) {
    engine::PlayerPrefs::SetFloat("MusicSlider", 40.0f);
    engine::PlayerPrefs::SetString("SoundToggle", "Off");
    ASSERT_TRUE(engine::SceneManager::LoadScene("FinalMainMenu"));
    Step(2);

    const std::vector<UIAudioManager*> mixers = engine::Object::FindObjectsOfType<UIAudioManager>();
    ASSERT_EQ(mixers.size(), 1u);
    EXPECT_FLOAT_EQ(mixers[0]->MXVolume, 0.4f);
    EXPECT_EQ(Calls("Start event:/Music"), std::vector<std::string>{"Start event:/Music/MusicController"});
    EXPECT_FLOAT_EQ(Global("MusicSelector"), 1.0f);
    EXPECT_EQ(Calls("Start event:/AMB"), std::vector<std::string>{"Start event:/AMB/AMB_Main_Menu"});
    EXPECT_EQ(Calls("Start event:/SFX/UI/Snapshot"),
              std::vector<std::string>{"Start event:/SFX/UI/Snapshot Events/UI_Sound_Off"})
        << "the stored sound switch plays through the menu's mixer";

    auto* menu = engine::Object::FindObjectOfType<SettingsMenuScript>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->audioManager.Get(), mixers[0]);
    menu->musicSliderManager->GetComponent<engine::Slider>()->SetValue(0.0f);
    EXPECT_FLOAT_EQ(mixers[0]->MXVolume, 0.0f);
    EXPECT_TRUE(Audio().GetBus("bus:/Music").GetMute());

    engine::Button* play = ButtonNamed("Level Map", "Play");
    ASSERT_NE(play, nullptr);
    Recorder().Clear();
    play->Press();
    ASSERT_FALSE(Calls("Start").empty());
    EXPECT_EQ(Calls("Start").front(), "Start event:/SFX/UI/SFX_UI_Main_Menu_Play_Button");
}

TEST_F(MainMenuAudioTest, ThePauseMenuPausesTheLevelSoundsAndItsQuitFadesThemOut) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("FinalMainMenu"));
    Step(2);
    engine::Button* pause = ButtonNamed("HUD", "Pause");
    engine::Button* resume = ButtonNamed("Pause Menu", "Resume");
    engine::Button* quit = ButtonNamed("Pause Menu", "Menu");
    ASSERT_TRUE(pause && resume && quit);
    // The HUD is hidden in the menu; its buttons' calls are what matters here.
    pause->onClick.Invoke();
    EXPECT_TRUE(Audio().GetBus("bus:/SFX/Ducking/PC").GetPaused());
    EXPECT_FALSE(Audio().GetBus("bus:/Music").GetPaused());
    EXPECT_EQ(Calls("Start").back(), "Start event:/SFX/UI/Panels/SFX_UI_Pause_Menu_Panel_In");
    resume->onClick.Invoke();
    EXPECT_FALSE(Audio().GetBus("bus:/SFX/Ducking/PC").GetPaused());

    pause->onClick.Invoke();
    Recorder().Clear();
    quit->onClick.Invoke();
    EXPECT_FALSE(Audio().GetBus("bus:/AMB").GetPaused());
    EXPECT_EQ(Calls("BusStopAll").size(), 4u);
    EXPECT_EQ(Calls("Start").front(), "Start event:/SFX/UI/SFX_UI_Quit_Button");
}

} // namespace
