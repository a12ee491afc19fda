/*
 * Plays panel sounds by operation name and sets the mix around them. The constructor registers a
 * table of plain one-shots, which share Play, and then the operations that do more: the settings
 * panel also mutes or unmutes the emitter bus, and match complete first sets a music parameter.
 * There is no Awake step; the bus is looked up when it is needed.
 */
#include "audio/UIAudioPanels.hpp"

#include "audio/SoundPosition.hpp"
#include "audio/UISoundName.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "platform/audio/AudioSystem.hpp"

namespace Tallowick::Wrenfall {

using platform::AudioSystem;

namespace {
const auto registration = engine::Register<UIAudioPanels>("UIAudioPanels");

constexpr const char* Prefix = "event:/SFX/UI/Panels/SFX_UI_";

// Operations whose event follows the naming rule.
constexpr const char* RuleOperations[] = {
    "PlayLevelMapPanelIn",
    "PlayLevelMapPanelOut",
    "PlayMainMenuPanelIn",
    "PlayMainMenuPanelOut",
    "PlayPauseMenuPanelIn",
    "PlayPauseMenuPanelOut",
    "PlayPlayerPanelIn",
    "PlayPlayerPanelOut",
    "PlayPlayerSelectPanelIn",
    "PlayPlayerSelectPanelOut",
    "PlayWheel",
    "PlayPlayerOverviewMenuPanelIn",
    "PlayPlayerOverviewMenuPanelOut",
    "PlayLoadoutPanelIn",
    "PlayLoadoutPanelOut",
    "PlayPetFoodPanelIn",
    "PlayPetFoodPanelOut",
    "PlayPetToyPanelIn",
    "PlayPetToyPanelOut",
    "PlayPetStatsPanelIn",
    "PlayPetStatsPanelOut",
};
} // namespace

const std::vector<UIAudioPanels::OneShot>& UIAudioPanels::OneShots() {
    static const std::vector<OneShot> shots = [] {
        std::vector<OneShot> list;
        for (const char* operation : RuleOperations)
            list.push_back({operation, UISoundName::EventPath(Prefix, operation)});
        // Written out because operation and event differ: PlayerStore maps to Store, and Weapon to
        // Weapons.
        list.push_back({"PlayPlayerStorePanelIn", "event:/SFX/UI/Panels/SFX_UI_Store_Panel_In"});
        list.push_back({"PlayPlayerStorePanelOut", "event:/SFX/UI/Panels/SFX_UI_Store_Panel_Out"});
        list.push_back({"PlayWeaponPanelIn", "event:/SFX/UI/Panels/SFX_UI_Weapons_Panel_In"});
        list.push_back({"PlayWeaponPanelOut", "event:/SFX/UI/Panels/SFX_UI_Weapons_Panel_Out"});
        return list;
    }();
    return shots;
}

UIAudioPanels::UIAudioPanels() {
    // Each closure copies its path and holds this, so the component must not move while its
    // operations can be called.
    for (const OneShot& shot : OneShots()) RegisterOperation(shot.operation, [this, path = shot.path] { Play(path); });
    RegisterOperation("PlaySettingsPanelIn", [this] { PlaySettingsPanelIn(); });
    RegisterOperation("PlaySettingsPanelOut", [this] { PlaySettingsPanelOut(); });
    RegisterOperation("MuteUIEmitters", [this] { MuteUIEmitters(); });
    RegisterOperation("UnMuteUIEmitters", [this] { UnMuteUIEmitters(); });
    RegisterOperation("PlayMatchComplete", [this] { PlayMatchComplete(); });
    RegisterOperation("PanelMixIn", [this] { PanelMixIn(); });
    RegisterOperation("PanelMixOut", [this] { PanelMixOut(); });
}

void UIAudioPanels::PlaySettingsPanelIn() {
    // Built with the same rule as the table but kept out of it, since a table entry would play the
    // sound without muting.
    Play(UISoundName::EventPath(Prefix, "PlaySettingsPanelIn"));
    MuteUIEmitters();
}

void UIAudioPanels::PlaySettingsPanelOut() {
    Play(UISoundName::EventPath(Prefix, "PlaySettingsPanelOut"));
    // The mute is a plain on/off state, not a count: opening twice and closing once leaves the
    // emitters unmuted.
    UnMuteUIEmitters();
}

void UIAudioPanels::SetUIEmittersMuted(bool muted) {
    // Fetched on every call, so muting works before any other method has run.
    _UIEmitterBus = AudioSystem::Instance().GetBus("bus:/SFX/Ducking/UI/UI_Emitter");
    _UIEmitterBus.SetMute(muted);
}

void UIAudioPanels::MuteUIEmitters() { SetUIEmittersMuted(true); }
void UIAudioPanels::UnMuteUIEmitters() { SetUIEmittersMuted(false); }

void UIAudioPanels::PlayMatchComplete() {
    const PlayerController* player = FindObjectOfType<PlayerController>();
    if (!player) return;
    // Set before the sound starts and not set back here, so the intensity stays until something
    // else writes it.
    AudioSystem::Instance().SetParameterByName("MusicIntensity", player->IsDead() ? 0.7f : 0.5f);
    Play(UISoundName::EventPath(Prefix, "PlayMatchComplete"));
}

void UIAudioPanels::PanelMixIn() { Play("event:/SFX/UI/Snapshot Events/UI_Panel_Mix_In"); }
void UIAudioPanels::PanelMixOut() { Play("event:/SFX/UI/Snapshot Events/UI_Panel_Mix_Out"); }

void UIAudioPanels::Play(const std::string& path) {
    // Reads the position at the call; the started sound does not follow the panel.
    AudioSystem::Instance().PlayOneShot(path, SoundPosition::Of(*transform));
}

} // namespace Tallowick::Wrenfall
