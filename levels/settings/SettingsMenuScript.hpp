#pragma once
// The settings menu: thirteen options kept in the preferences store. On
// creation each stored option is applied through its own handler and each
// missing one is written with its default, unapplied. Every handler stores
// and flushes its value first, whatever it is, then acts only on a valid
// value with its widgets assigned.

#include <array>
#include <string>
#include <string_view>

#include "audio/UIAudioManager.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Toggle.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class GameManager;
class InputManager;
class SettingsMenuSlider;

class SettingsMenuScript : public engine::Behaviour {
public:
    // One stored option, in the order creation processes them: a text option
    // has its text handler, a slider its float handler.
    struct Option {
        const char* key;
        const char* defaultText;
        float defaultValue;
        void (SettingsMenuScript::*onText)(const std::string&);
        void (SettingsMenuScript::*onValue)(float);
    };
    static const std::array<Option, 13>& Options();

    SettingsMenuScript();

    engine::Ref<InputManager> inputManager;
    engine::Ref<GameManager> gameManager;
    // The scene's UI sound manager: the sound switch and the three volume sliders
    // act on it. Without one assigned the menu takes the newest on a scene load.
    engine::Ref<UIAudioManager> audioManager;

    engine::Ref<engine::GameObject> controlStyleSelection1;
    engine::Ref<engine::GameObject> controlStyleSelection2;
    engine::Ref<engine::GameObject> controlStyleSelection3;

    engine::Ref<engine::GameObject> swingingButtonOn, swingingButtonOff, swingingButtonSwitch;
    engine::Ref<engine::GameObject> shootingButtonOn, shootingButtonOff, shootingButtonSwitch;
    engine::Ref<engine::GameObject> soundButtonOn, soundButtonOff, soundButtonSwitch;
    engine::Ref<engine::GameObject> friendRequestOn, friendRequestOff, friendRequestSwitch;
    engine::Ref<engine::GameObject> tradeRequestOn, tradeRequestOff, tradeRequestSwitch;
    engine::Ref<engine::GameObject> subtitlesOn, subtitlesOff, subtitlesSwitch;

    engine::Ref<engine::Toggle> graphicsHigh, graphicsMid, graphicsLow;
    engine::Ref<engine::GameObject> graphicRing1, graphicRing2, graphicRing3;
    engine::Ref<engine::Toggle> framerateHigh, framerateMid, framerateLow;
    engine::Ref<engine::GameObject> fpsRing1, fpsRing2, fpsRing3;
    engine::Ref<engine::Toggle> highDetailGraphics, standardGraphics, colourBlindGraphics;
    engine::Ref<engine::GameObject> graphicsModeRing1, graphicsModeRing2, graphicsModeRing3;

    engine::Ref<SettingsMenuSlider> musicSliderManager;
    engine::Ref<SettingsMenuSlider> SFXSliderManager;
    engine::Ref<SettingsMenuSlider> ambientSliderManager;

    std::string controlStyleString;

    void Awake() override;
    // The menu lives on the persistent canvas and the input manager with each
    // level: on every scene load it takes the newest input manager when it has
    // none and applies the stored control style to it (and the newest UI sound
    // manager when it has none).
    void OnEnable() override;
    void OnDisable() override;

    void AutomaticSwinging(const std::string& option);
    void AutomaticShooting(const std::string& option);
    void ControlStyle(const std::string& option);
    void SoundToggle(const std::string& option);
    void GraphicsQuality(const std::string& option);
    void Framerate(const std::string& option);
    void FriendRequests(const std::string& option);
    void TradeRequests(const std::string& option);
    void SubtitlesToggle(const std::string& option);
    void GraphicsMode(const std::string& option);
    void MusicSlider(float value);
    void SFXSlider(float value);
    void AmbientSlider(float value);

private:
    struct Switch {
        engine::Ref<engine::GameObject>& on;
        engine::Ref<engine::GameObject>& off;
        engine::Ref<engine::GameObject>& widget;
    };
    struct RadioGroup {
        std::array<const char*, 3> options;
        std::array<engine::Ref<engine::Toggle>*, 3> toggles;
        std::array<engine::Ref<engine::GameObject>*, 3> rings;
    };
    struct SliderRow {
        const char* key;
        const char* message;
        engine::Ref<SettingsMenuSlider>& slider;
        void (UIAudioManager::*level)(float);
        bool running = false;
    };

    // Index 0..2 of a valid choice after the toggles are set, -1 otherwise (nothing changed).
    int SelectRadio(const char* key, const std::string& option, RadioGroup& group, bool extraAssigned);
    // False when the text is invalid or a widget is missing (nothing changed but the store).
    bool SetSwitch(const char* key, const std::string& option, Switch widgets, bool extraAssigned);
    void SetSlider(SliderRow& row, float value);
    void OnSceneLoaded();

    int sceneListener_ = 0;

    SliderRow music_{"MusicSlider", "Music level set to ", musicSliderManager, &UIAudioManager::MXVolumeLevel};
    SliderRow sfx_{"SFXSlider", "SFX level set to ", SFXSliderManager, &UIAudioManager::SFXVolumeLevel};
    SliderRow ambient_{"AmbientSlider", "Ambient level set to ", ambientSliderManager, &UIAudioManager::AMBVolumeLevel};
};

} // namespace Tallowick::Wrenfall
