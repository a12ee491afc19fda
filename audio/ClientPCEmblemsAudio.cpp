/*
 * Polls the avatar's recent emblem each frame and plays one sound when an emblem appears after a
 * frame without one. Update keeps the countdown and sends it to the main instance as a parameter,
 * whose id PlayMain looks up when the sound starts. StartUp must set _parameterName before that
 * lookup; without a player controller Update does nothing.
 */
#include "audio/ClientPCEmblemsAudio.hpp"

#include <array>
#include <string>
#include <utility>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientPlayerController.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientPCEmblemsAudio>("ClientPCEmblemsAudio")
                              .Base<BasePCAudioScript>()
                              .Field("_playerController", &ClientPCEmblemsAudio::_playerController)
                              .Field("_emblem", &ClientPCEmblemsAudio::_emblem)
                              .Field("_clientGameManager", &ClientPCEmblemsAudio::_clientGameManager)
                              .Field("_playEmblemOnce", &ClientPCEmblemsAudio::_playEmblemOnce)
                              .Field("_isNullOnce", &ClientPCEmblemsAudio::_isNullOnce)
                              .Field("_isShieldOn", &ClientPCEmblemsAudio::_isShieldOn)
                              .Field("_MPEmblemFloat", &ClientPCEmblemsAudio::_MPEmblemFloat);

using Play = void (ClientPCEmblemsAudio::*)();

// Searched in order and the first keyword found in the emblem's name wins, so a name holding both
// "Shield" and "Jetpack" plays the shield.
constexpr std::array<std::pair<const char*, Play>, 5> kEmblemSounds{{
    {"Shield", &ClientPCEmblemsAudio::MPPCEmblemsEnergyShield},
    {"Ricochet", &ClientPCEmblemsAudio::PCEmblemsRicochet},
    {"Brawler", &ClientPCEmblemsAudio::PCEmblemsBrawler},
    {"DoubleTime", &ClientPCEmblemsAudio::PCEmblemsDoubleTime},
    {"Jetpack", &ClientPCEmblemsAudio::PCEmblemsDJetpack},
}};
} // namespace

ClientPCEmblemsAudio::ClientPCEmblemsAudio() {
    RegisterOperation("MPPCEmblemsEnergyShield", [this] { MPPCEmblemsEnergyShield(); });
    RegisterOperation("PCEmblemsRicochet", [this] { PCEmblemsRicochet(); });
    RegisterOperation("PCEmblemsBrawler", [this] { PCEmblemsBrawler(); });
    RegisterOperation("PCEmblemsDoubleTime", [this] { PCEmblemsDoubleTime(); });
    RegisterOperation("PCEmblemsDJetpack", [this] { PCEmblemsDJetpack(); });
    RegisterOperation("StopEmblem", [this] { StopEmblem(); });
}

void ClientPCEmblemsAudio::StartUp() {
    BasePCAudioScript::StartUp();
    _playerController = GetComponentInParent<ClientPlayerController>();
    if (!_playerController) {
        engine::Debug::LogWarning("Cannot find PlayerController");
        return;
    }
    _clientGameManager = FindObjectOfType<ClientGameManager>();
    if (!_clientGameManager) engine::Debug::LogWarning("Cannot find ClientGameManager");
    _parameterName = "MPEmblemProgress";
}

void ClientPCEmblemsAudio::OnEnable() { _MPEmblemFloat = COUNTDOWN_MAX_VALUE; }

void ClientPCEmblemsAudio::Start() { StartUp(); }

void ClientPCEmblemsAudio::Update() {
    if (!_playerController) return;
    engine::GameObject* recent = _playerController->GetRecentEmblem();
    if (recent != _emblem.Get()) _emblem = recent;
    // Runs before the sound is chosen, so a shield voiced this frame still sends the full 12.5.
    if (_isShieldOn) _MPEmblemFloat -= engine::Time::deltaTime;
    // _isNullOnce lets this run once per gap between emblems. It rearms the sound and halts the
    // countdown at its current value. A direct change from one emblem to another doesn't pass
    // here, so it plays nothing new.
    if (!_emblem && _isNullOnce) {
        _playEmblemOnce = true;
        _isNullOnce = false;
        _isShieldOn = false;
    }
    if (!_emblem) return;
    if (_playEmblemOnce) {
        _playEmblemOnce = false;
        _isNullOnce = true;
        // Set for whichever emblem appeared, even one matching no keyword, so the countdown runs
        // for it too.
        _isShieldOn = true;
        const std::string& name = _emblem->name;
        for (const auto& [keyword, play] : kEmblemSounds) {
            if (name.find(keyword) == std::string::npos) continue;
            (this->*play)();
            // Only the shield refills the countdown: if one leaves after 2.5 seconds at 10, a
            // Ricochet emblem next goes on down from 10.
            if (play == &ClientPCEmblemsAudio::MPPCEmblemsEnergyShield) _MPEmblemFloat = COUNTDOWN_MAX_VALUE;
            break;
        }
    }
    _SetParameterByID(_MPEmblemFloat);
}

void ClientPCEmblemsAudio::MPPCEmblemsEnergyShield() {
    // PlayEvent stops only an instance that is in the playing state; this also stops one that is
    // still starting.
    StopEvent();
    PlayMain("event:/SFX/PC/Emblems/SFX_MP_PC_Emblems_Energy_Shield", true);
}

void ClientPCEmblemsAudio::PCEmblemsRicochet() { PlayMain("event:/SFX/PC/Emblems/SFX_PC_Emblems_Ricochet", true); }
void ClientPCEmblemsAudio::PCEmblemsBrawler() { PlayMain("event:/SFX/PC/Emblems/SFX_PC_Emblems_Brawler", true); }
void ClientPCEmblemsAudio::PCEmblemsDoubleTime() { PlayMain("event:/SFX/PC/Emblems/SFX_PC_Emblems_Double_Time", true); }
void ClientPCEmblemsAudio::PCEmblemsDJetpack() { PlayMain("event:/SFX/PC/Emblems/SFX_PC_Emblems_Jetpack", true); }
void ClientPCEmblemsAudio::StopEmblem() { StopEvent(); }

} // namespace Tallowick::Wrenfall
