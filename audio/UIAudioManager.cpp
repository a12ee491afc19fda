/*
 * Joins interface controls to the audio buses and events. The constructor registers the actions by
 * name, Awake fetches the buses and then replays the stored sliders through the level functions,
 * and Update writes the volume fields to the buses. A slider change therefore takes two routes:
 * the mute is set at once, while the volume waits in its field for the next Update. Awake must
 * come first, since the bus members are used without a check.
 */
#include "audio/UIAudioManager.hpp"

#include <algorithm>
#include <cmath>

#include "audio/SoundPosition.hpp"
#include "audio/UISoundName.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "platform/audio/AudioSystem.hpp"

namespace Tallowick::Wrenfall {

using platform::AudioSystem;
using platform::StopMode;

namespace {
const auto registration = engine::Register<UIAudioManager>("UIAudioManager")
                              .Field("MXVolume", &UIAudioManager::MXVolume)
                              .Field("SFXVolume", &UIAudioManager::SFXVolume)
                              .Field("AMBVolume", &UIAudioManager::AMBVolume);

constexpr const char* Prefix = "event:/SFX/UI/SFX_UI_";
constexpr const char* SnapshotFolder = "event:/SFX/UI/Snapshot Events/";

// Operations whose event follows the naming rule.
constexpr const char* RuleOperations[] = {
    "PlayArrowButton",
    "PlayBackButton",
    "PlayGeneralButton",
    "PlayMainMenuPlayButton",
    "PlayYellowButton",
    "PlaySocialButton",
    "PlayPlayButton",
    "PlayToggleButton",
    "PlayOnOffButtonOff",
    "PlayOnOffButtonOn",
    "PlaySocialNetworkButton",
    "PlayBugReportButton",
    "PlaySliderButton",
    "PlayScrollbarButtonIn",
    "PlayScrollbarButtonOut",
    "PlaySettingsControlStyleButton",
    "PlaySettingsGraphicsButton",
    "PlaySettingsSubTabButton",
    "PlaySettingsTabButton",
    "PlaySettingsOptionBox",
    "PlayMapNormalLevelButton",
    "PlayMapSpecialLevelButton",
    "PlayMapLevelPreviewDots",
    "PlayMapSelectedLevelGlow",
    "PlayMapInfoButtonOpen",
    "PlayMapInfoButtonClose",
    "PlayProductButtonIn",
    "PlayProductButtonOut",
    "PlayPurchaseButton",
    "PlayStorePanelButton",
    "PlayStoreAddCoinsLarge",
    "PlayStoreAddCoinsSmall",
    "PlayStoreAddGemsSmall",
    "PlayStoreAddGemsLarge",
    "PlayReadyButton",
    "PlayResumeButton",
    "PlayHUDToggleChat",
    "PlayHUDToggleMuteMic",
    "PlayHUDToggleMuteSound",
    "PlayCameraButton",
    "PlayLoadoutPanelGadgets",
    "PlayLoadoutPanelGunSelect",
    "PlayLoadoutPanelMeleeWeapon",
    "PlayLoadoutPanelPresets",
    "PlayWeaponsPanelSelectGun",
    "PlayWeaponsPanelCustomise",
    "PlayChallengeCollect",
};
} // namespace

// Built on the first call and shared by every instance afterwards, so the paths are put together
// once and not per click.
const std::vector<UIAudioManager::OneShot>& UIAudioManager::OneShots() {
    static const std::vector<OneShot> shots = [] {
        std::vector<OneShot> list;
        for (const char* operation : RuleOperations)
            list.push_back({operation, UISoundName::EventPath(Prefix, operation)});
        // Names the rule does not give; the settings button's event is spelt as the bank has it.
        list.push_back({"PlayNewChapterButton", "event:/SFX/UI/SFX_UI_New_Chapter_Panel"});
        list.push_back({"PlaySingleMultiPlayerPanel", "event:/SFX/UI/SFX_UI_Single_Multiplayer_Panel"});
        list.push_back({"PlaySettingsButton", "event:/SFX/UI/SFX_UI_Settigns_Button"});
        list.push_back({"PlayMapSelectButtonEvent", "event:/SFX/UI/SFX_UI_Map_Select_Button"});
        list.push_back(
            {"PlayMapNewLevelUnlockDisable", std::string(SnapshotFolder) + "UI_Map_New_Level_Unlock_Disable"});
        // The player number moves to the end: PlayPlayer2ToggleButton plays the event ending in
        // Toggle_Button_Player_2.
        list.push_back({"PlayPlayer1ToggleButton", "event:/SFX/UI/SFX_UI_Toggle_Button_Player_1"});
        list.push_back({"PlayPlayer2ToggleButton", "event:/SFX/UI/SFX_UI_Toggle_Button_Player_2"});
        list.push_back({"PlayPlayer3ToggleButton", "event:/SFX/UI/SFX_UI_Toggle_Button_Player_3"});
        list.push_back({"PlayPlayer4ToggleButton", "event:/SFX/UI/SFX_UI_Toggle_Button_Player_4"});
        // The operation says Equipe and the event Equip; both are looked up by name, so changing
        // one spelling alone breaks the call.
        list.push_back({"PlayWeaponsPanelEquipeSave", "event:/SFX/UI/SFX_UI_Weapons_Panel_Equip_Save"});
        return list;
    }();
    return shots;
}

// The closures hold this, so the object has to stay at its address for as long as its operations
// can be called.
UIAudioManager::UIAudioManager() {
    for (const OneShot& shot : OneShots()) RegisterOperation(shot.operation, [this, path = shot.path] { Play(path); });
    RegisterOperation("PlayQuitButton", [this] { PlayQuitButton(); });
    RegisterOperation("PlayRestartButton", [this] { PlayRestartButton(); });
    RegisterOperation("PauseAudio", [this] { PauseAudio(); });
    RegisterOperation("UnpauseAudio", [this] { UnpauseAudio(); });
    RegisterOperation("StopLevelAudio", [this] { StopLevelAudio(); });
    RegisterOperation("StopSFXs", [this] { StopSFXs(); });
    RegisterOperation("SFXVolumeLevel", [this](float v) { SFXVolumeLevel(v); });
    RegisterOperation("AMBVolumeLevel", [this](float v) { AMBVolumeLevel(v); });
    RegisterOperation("MXVolumeLevel", [this](float v) { MXVolumeLevel(v); });
    RegisterOperation("SinglePlayerMix", [this] { SinglePlayerMix(); });
    RegisterOperation("MultiPlayerMix", [this] { MultiPlayerMix(); });
    RegisterOperation("SoundOff", [this] { SoundOff(); });
    RegisterOperation("SoundOn", [this] { SoundOn(); });
    RegisterOperation("StopMainMenuMusic", [this] { StopMainMenuMusic(); });
}

void UIAudioManager::Awake() {
    AudioSystem& audio = AudioSystem::Instance();
    // The buses have to be in place before the slider loop below, because SetLevel mutes them.
    _ENMBus = audio.GetBus("bus:/SFX/Ducking/ENM");
    _PCBus = audio.GetBus("bus:/SFX/Ducking/PC");
    _AMBBus = audio.GetBus("bus:/AMB");
    _SFXBus = audio.GetBus("bus:/SFX");
    _DuckingBus = audio.GetBus("bus:/SFX/Ducking");
    _NonDuckingBus = audio.GetBus("bus:/SFX/NonDucking");
    _MXBus = audio.GetBus("bus:/Music");
    _NPCBus = audio.GetBus("bus:/SFX/Ducking/NPC");
    _HazardsBus = audio.GetBus("bus:/SFX/Ducking/Hazards");

    // The settings menu's stored sliders, so a level load keeps the player's mix;
    // a missing key keeps 1.0 and leaves the bus's mute as it is.
    const struct {
        const char* key;
        // Pointing at the level functions keeps stored values on the same path as a live slider,
        // mute included: a stored 0 sets the volume to 0 and mutes the bus.
        void (UIAudioManager::*level)(float);
    } sliders[] = {{"MusicSlider", &UIAudioManager::MXVolumeLevel},
                   {"SFXSlider", &UIAudioManager::SFXVolumeLevel},
                   {"AmbientSlider", &UIAudioManager::AMBVolumeLevel}};
    for (const auto& slider : sliders) {
        if (!engine::PlayerPrefs::HasKey(slider.key)) continue;
        const float stored = engine::PlayerPrefs::GetFloat(slider.key, 100.0f);
        // The clamp would let NaN through, since both of its comparisons are false, and Update
        // would then write it to the bus each frame. Other strays are bounded: 130 becomes 100, so
        // the volume is 1.0.
        if (std::isnan(stored)) continue;
        (this->*slider.level)(std::clamp(stored, 0.0f, 100.0f));
    }
}

void UIAudioManager::Update() {
    // The fields are the master copy: a volume set on these buses elsewhere lasts only until the
    // next Update.
    _MXBus.SetVolume(MXVolume);
    // Effects volume goes to the two sub-buses, while the mute in SFXVolumeLevel acts on the SFX
    // bus above them.
    _DuckingBus.SetVolume(SFXVolume);
    _NonDuckingBus.SetVolume(SFXVolume);
    // Gets the 0..1 field, not the slider position: slider 25 arrives as 0.25.
    AudioSystem::Instance().SetParameterByName("SFX_Slider", SFXVolume);
    _AMBBus.SetVolume(AMBVolume);
}

void UIAudioManager::PauseAudio() {
    // Music is not in the list and is not paused here. UnpauseAudio must name the same five buses,
    // or one would stay paused.
    for (platform::Bus* bus : {&_PCBus, &_ENMBus, &_AMBBus, &_NPCBus, &_HazardsBus}) bus->SetPaused(true);
}

void UIAudioManager::UnpauseAudio() {
    for (platform::Bus* bus : {&_PCBus, &_ENMBus, &_AMBBus, &_NPCBus, &_HazardsBus}) bus->SetPaused(false);
}

// Events end with their fade, unlike in StopSFXs, which cuts at once. After a pause, call
// UnpauseAudio first, as the quit and restart buttons do.
void UIAudioManager::StopLevelAudio() {
    for (platform::Bus* bus : {&_AMBBus, &_ENMBus, &_PCBus, &_NPCBus}) bus->StopAllEvents(StopMode::ALLOW_FADEOUT);
}

void UIAudioManager::StopSFXs() {
    for (platform::Bus* bus : {&_PCBus, &_ENMBus, &_NPCBus, &_HazardsBus}) bus->StopAllEvents(StopMode::IMMEDIATE);
}

void UIAudioManager::SetLevel(float value, float& volume, platform::Bus& bus) {
    // Slider 50 gives 0.5 and clears an earlier mute. The bus is passed for the mute alone; its
    // volume is left to Update.
    volume = value / 100.0f;
    bus.SetMute(volume == 0.0f);
}

void UIAudioManager::SFXVolumeLevel(float value) { SetLevel(value, SFXVolume, _SFXBus); }
void UIAudioManager::AMBVolumeLevel(float value) { SetLevel(value, AMBVolume, _AMBBus); }
void UIAudioManager::MXVolumeLevel(float value) { SetLevel(value, MXVolume, _MXBus); }

// The two mixes write the same parameter, 0 for one player and 1 for several, so the last call
// holds.
void UIAudioManager::SinglePlayerMix() { AudioSystem::Instance().SetParameterByName("PlayerAmount", 0.0f, true); }
void UIAudioManager::MultiPlayerMix() { AudioSystem::Instance().SetParameterByName("PlayerAmount", 1.0f, true); }

// Snapshots go through the same one-shot route as clicks; no volume field or bus mute changes
// here.
void UIAudioManager::SoundOff() { Play(std::string(SnapshotFolder) + "UI_Sound_Off"); }
void UIAudioManager::SoundOn() { Play(std::string(SnapshotFolder) + "UI_Sound_On"); }
void UIAudioManager::StopMainMenuMusic() { Play(std::string(SnapshotFolder) + "UI_Stop_Main_Menu_Mx"); }

void UIAudioManager::PlayQuitButton() {
    // Paused events would stay paused instead of fading out.
    UnpauseAudio();
    StopLevelAudio();
    // Started last, so the stop before it cannot cut this sound.
    Play("event:/SFX/UI/SFX_UI_Quit_Button");
}

void UIAudioManager::PlayRestartButton() {
    // The order matters as it does for the quit button: unpause, stop, then play.
    UnpauseAudio();
    StopLevelAudio();
    Play("event:/SFX/UI/SFX_UI_Restart_Button");
}

void UIAudioManager::Play(const std::string& path) {
    AudioSystem::Instance().PlayOneShot(path, SoundPosition::Of(*transform));
}

} // namespace Tallowick::Wrenfall
