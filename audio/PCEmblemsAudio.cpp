/*
 * Follows the player's current emblem and plays its sound once. StartUp finds the PlayerController
 * in the parents; each Update copies the controller's recent emblem into _emblem and runs
 * EmblemRule. Two flags form a latch: a frame without an emblem sets _playEmblemOnce, and playing
 * clears it and sets _isNullOnce so that the next empty frame can arm it again. While an emblem is
 * held, the HUD timer's fill is passed on as the event parameter.
 */
#include "audio/PCEmblemsAudio.hpp"

#include <array>
#include <string>
#include <utility>

#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Image.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<PCEmblemsAudio>("PCEmblemsAudio")
                              .Base<BasePCAudioScript>()
                              .Field("_playerController", &PCEmblemsAudio::_playerController)
                              .Field("_emblem", &PCEmblemsAudio::_emblem)
                              .Field("_playEmblemOnce", &PCEmblemsAudio::_playEmblemOnce)
                              .Field("_isNullOnce", &PCEmblemsAudio::_isNullOnce)
                              .Field("_emblemFloat", &PCEmblemsAudio::_emblemFloat);

using Play = void (PCEmblemsAudio::*)();

constexpr std::array<std::pair<const char*, Play>, 5> kEmblemSounds{{
    {"Shield", &PCEmblemsAudio::PCEmblemsEnergyShield},
    {"Ricochet", &PCEmblemsAudio::PCEmblemsRicochet},
    {"Brawler", &PCEmblemsAudio::PCEmblemsBrawler},
    {"DoubleTime", &PCEmblemsAudio::PCEmblemsDoubleTime},
    {"Jetpack", &PCEmblemsAudio::PCEmblemsDJetpack},
}};
} // namespace

PCEmblemsAudio::PCEmblemsAudio() {
    RegisterOperation("PCEmblemsEnergyShield", [this] { PCEmblemsEnergyShield(); });
    RegisterOperation("PCEmblemsRicochet", [this] { PCEmblemsRicochet(); });
    RegisterOperation("PCEmblemsBrawler", [this] { PCEmblemsBrawler(); });
    RegisterOperation("PCEmblemsDoubleTime", [this] { PCEmblemsDoubleTime(); });
    RegisterOperation("PCEmblemsDJetpack", [this] { PCEmblemsDJetpack(); });
    RegisterOperation("MPPCEmblemsEnergyShield", [this] { MPPCEmblemsEnergyShield(); });
}

void PCEmblemsAudio::StartUp() {
    BasePCAudioScript::StartUp();
    _playerController = GetComponentInParent<PlayerController>();
    // Update tests the same reference, so without a controller this emitter stays silent and needs
    // no parameter name.
    if (!_playerController) {
        engine::Debug::LogWarning("Cannot find PlayerController");
        return;
    }
    _parameterName = "EmblemProgress";
}

void PCEmblemsAudio::Start() { StartUp(); }

void PCEmblemsAudio::Update() {
    if (!_playerController) return;
    engine::GameObject* recent = _playerController->GetRecentEmblem();
    if (recent != _emblem.Get()) _emblem = recent;
    EmblemRule();
}

void PCEmblemsAudio::EmblemRule() {
    // The flags start as false and true, so an emblem already present on the first Update stays
    // silent until a frame without one.
    if (!_emblem && _isNullOnce) {
        _playEmblemOnce = true;
        _isNullOnce = false;
    }
    if (!_emblem) return;
    engine::GameObject* timer = engine::GameObject::Find("Timer_Fill");
    if (!timer) {
        engine::Debug::LogWarning("Cannot find the _timerObject!");
        // Leaves before _playEmblemOnce is cleared, so the sound is still due once the timer
        // object appears.
        return;
    }
    engine::Image* fill = timer->GetComponent<engine::Image>();
    // Only the progress value needs the image; the emblem's sound still plays without it.
    if (!fill) engine::Debug::LogWarning("Cannot find the Image component!");
    if (_playEmblemOnce) {
        const std::string& name = _emblem->name;
        for (const auto& [keyword, play] : kEmblemSounds) {
            if (name.find(keyword) != std::string::npos) {
                (this->*play)();
                break;
            }
        }
        // The arming is spent even if none of the five keywords matched.
        _playEmblemOnce = false;
        _isNullOnce = true;
    }
    // Runs after the sound has been started, so a new event gets its value in the same frame: a
    // fill of 0.4 sends 0.4.
    if (fill) {
        _emblemFloat = fill->fillAmount;
        _SetParameterByID(_emblemFloat);
    }
}

void PCEmblemsAudio::PCEmblemsEnergyShield() { PlayMain("event:/SFX/PC/Emblems/SFX_PC_Emblems_Energy_Shield", true); }
void PCEmblemsAudio::PCEmblemsRicochet() { PlayMain("event:/SFX/PC/Emblems/SFX_PC_Emblems_Ricochet", true); }
void PCEmblemsAudio::PCEmblemsBrawler() { PlayMain("event:/SFX/PC/Emblems/SFX_PC_Emblems_Brawler", true); }
void PCEmblemsAudio::PCEmblemsDoubleTime() { PlayMain("event:/SFX/PC/Emblems/SFX_PC_Emblems_Double_Time", true); }
void PCEmblemsAudio::PCEmblemsDJetpack() { PlayMain("event:/SFX/PC/Emblems/SFX_PC_Emblems_Jetpack", true); }

// EmblemRule never picks this one, since it is not in kEmblemSounds; it has its own operation name
// instead.
void PCEmblemsAudio::MPPCEmblemsEnergyShield() {
    PlayMain("event:/SFX/PC/Emblems/SFX_PC_MP_Emblems_Energy_Shield", true);
}

} // namespace Tallowick::Wrenfall
