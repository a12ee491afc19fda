/*
 * Turns the avatar's state into sounds and tells the server which ones began. Update compares the
 * avatar's flags with its own latches, so that a lasting state triggers once, and passes each new
 * sound to Trigger, which marks it in triggeredSounds and plays it through kTriggers. Report then
 * sends the frame's marks if this client controls the avatar. Walk, run, idle and jump share the
 * one main instance, so the order of the checks in Update decides which of them is left playing.
 */
#include "audio/ClientPlayer2DAudioManager.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "audio/PCGunsAudio.hpp"
#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/NetworkIdentity.hpp"
#include "net/messages/Message.hpp"
#include "net/messages/SoundsData.hpp"
#include "net/messages/Tags.hpp"
#include "platform/realtime/RealtimeError.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientPlayer2DAudioManager>("ClientPlayer2DAudioManager")
                              .Base<BasePCAudioScript>()
                              .Field("_playerController", &ClientPlayer2DAudioManager::_playerController)
                              .Field("_pcGunsAudio", &ClientPlayer2DAudioManager::_pcGunsAudio)
                              .Field("_firstJump", &ClientPlayer2DAudioManager::_firstJump)
                              .Field("_isWalking", &ClientPlayer2DAudioManager::_isWalking)
                              .Field("_isRunning", &ClientPlayer2DAudioManager::_isRunning)
                              .Field("_isIdling", &ClientPlayer2DAudioManager::_isIdling)
                              .Field("_isPunching", &ClientPlayer2DAudioManager::_isPunching)
                              .Field("_playWalkingOnce", &ClientPlayer2DAudioManager::_playWalkingOnce)
                              .Field("_playRunningOnce", &ClientPlayer2DAudioManager::_playRunningOnce)
                              .Field("_hitBySpikes", &ClientPlayer2DAudioManager::_hitBySpikes);

using Play = void (ClientPlayer2DAudioManager::*)();

struct TriggerSound {
    const char* log;
    Play play;
};

// Index = trigger, the order they are sent in.
constexpr std::array<TriggerSound, ClientPlayer2DAudioManager::TriggerCount> kTriggers{{
    {"remote play idle sound", &ClientPlayer2DAudioManager::PCIdle},
    {"remote play walk sound", &ClientPlayer2DAudioManager::PCWalk},
    {"remote play jump sound", &ClientPlayer2DAudioManager::PCNormalJump},
    {"remote play land sound", &ClientPlayer2DAudioManager::PCLandForest},
    {"remote play coin collect sound", &ClientPlayer2DAudioManager::PCCoinCollect},
    {"remote play dash sound", &ClientPlayer2DAudioManager::PCDash},
    {"remote play punch sound", &ClientPlayer2DAudioManager::PCPunch},
    {"remote play run sound", &ClientPlayer2DAudioManager::PCRun},
}};

// Positions in both kTriggers and triggeredSounds, and so in the report: Coin = 4 has to stay the
// fifth entry of the table. Reordering one means reordering the others, on the receiving side as
// well.
constexpr std::size_t Idle = 0, Walk = 1, Jump = 2, Land = 3, Coin = 4, Dash = 5, Punch = 6, Run = 7;
} // namespace

ClientPlayer2DAudioManager::ClientPlayer2DAudioManager() {
    RegisterOperation("PCIdle", [this] { PCIdle(); });
    RegisterOperation("PCWalk", [this] { PCWalk(); });
    RegisterOperation("PCNormalJump", [this] { PCNormalJump(); });
    RegisterOperation("PCLandForest", [this] { PCLandForest(); });
    RegisterOperation("PCRun", [this] { PCRun(); });
    RegisterOperation("PCDashHit", [this] { PCDashHit(); });
    RegisterOperation("PCGroundDeath", [this] { PCGroundDeath(); });
}

void ClientPlayer2DAudioManager::StartUp() {
    BasePCAudioScript::StartUp();
    _playerController = GetComponentInParent<ClientPlayerController>();
    if (!_playerController) {
        engine::Debug::LogWarning("Cannot find PlayerController");
        return;
    }
    // Looked up on this object only, unlike the controller, which may sit on a parent.
    _pcGunsAudio = GetComponent<PCGunsAudio>();
    if (!_pcGunsAudio) engine::Debug::LogWarning("Cannot find PCGunsAudio");
}

void ClientPlayer2DAudioManager::Start() { StartUp(); }

void ClientPlayer2DAudioManager::Update() {
    if (!_playerController) return;
    ClientPlayerController& avatar = *_playerController;
    // Starts each frame empty, so a report holds only the sounds begun in that frame.
    triggeredSounds = {};

    // Idle is checked before the loops: its sound replaces the walk or run as the main one, and
    // the loops then see the avatar idling and leave it alone.
    if (!avatar.grounded || !avatar.GetIsIdling()) {
        _isIdling = false;
    } else if (!_isIdling) {
        _isIdling = true;
        Trigger(Idle);
    }

    // Walk comes before run so that a walk ending this frame clears _isWalking and the run can
    // start at once. Both come before the jump, since their StopEvent would otherwise fade a jump
    // sound just started.
    WalkLoop(avatar);
    RunLoop(avatar);

    if (avatar.isJumping && _firstJump) {
        Trigger(Jump);
        _firstJump = false;
    } else if (!avatar.isJumping) {
        _firstJump = true;
    }

    // The landing sound clears the avatar's flag.
    if (avatar.HasJustLanded()) Trigger(Land);

    if (avatar.CoinCollected()) {
        Trigger(Coin);
        // Cleared here so that one pickup is voiced once.
        avatar.CoinCollected(false);
    }

    if (avatar.isPunching && !_isPunching) {
        _isPunching = true;
        // The choice is made only when the punch begins; a dash that starts during the punch
        // doesn't trigger again.
        Trigger(avatar.dashing ? Dash : Punch);
    } else if (!avatar.isPunching && _isPunching) {
        _isPunching = false;
    }

    // This sound and the spike hit are called directly, not through Trigger, so they play here
    // without being marked for the report.
    if (avatar.HasDashHitEnemy()) PCDashHit();

    // _hitBySpikes is true while armed: it drops at the first damaged frame and returns once the
    // damage flag clears, giving one sound per spell of damage.
    if (avatar.IsDamagedBySpikes() && _hitBySpikes) {
        _hitBySpikes = false;
        PCSpikesHit();
    } else if (!avatar.IsDamagedBySpikes() && !_hitBySpikes) {
        _hitBySpikes = true;
    }

    Report();
}

void ClientPlayer2DAudioManager::WalkLoop(const ClientPlayerController& avatar) {
    if (avatar.grounded && avatar.isWalking && _playWalkingOnce && !avatar.isPunching) {
        if (!_isWalking) {
            _isWalking = true;
            Trigger(Walk);
        }
        _playWalkingOnce = false;
    }
    // Leaving the ground, ceasing to walk, a punch or spike damage ends the walk. The latches are
    // reset even when the sound is left alone, so the next walk can trigger.
    if (_isWalking && ((!avatar.grounded && !_playWalkingOnce) || (!avatar.isWalking && !_playWalkingOnce) ||
                       avatar.isPunching || avatar.IsDamagedBySpikes())) {
        // An idle sound started this frame is the main sound now: leave it.
        if (!avatar.GetIsIdling()) StopEvent();
        _isWalking = false;
        _playWalkingOnce = true;
    }
}

void ClientPlayer2DAudioManager::RunLoop(const ClientPlayerController& avatar) {
    // A walk keeps the run from starting until it has stopped.
    if (avatar.grounded && avatar.isRunning && _playRunningOnce && !avatar.isPunching && !_isWalking) {
        if (!_isRunning) {
            _isRunning = true;
            Trigger(Run);
        }
        _playRunningOnce = false;
    }
    if (_isRunning && ((!avatar.grounded && !_playRunningOnce) || (!avatar.isRunning && !_playRunningOnce) ||
                       avatar.isPunching || avatar.IsDamagedBySpikes())) {
        // When a run turns into a walk, WalkLoop has already made the walk the main sound this
        // frame; stopping here would fade that instead of the run.
        if (!avatar.GetIsIdling() && !_isWalking) StopEvent();
        _isRunning = false;
        _playRunningOnce = true;
    }
}

void ClientPlayer2DAudioManager::Trigger(std::size_t index) {
    triggeredSounds[index] = true;
    PlaySound(index);
}

// Plays without marking triggeredSounds, so a direct call isn't reported. An index past the table
// is ignored.
void ClientPlayer2DAudioManager::PlaySound(std::size_t trigger) {
    if (trigger >= kTriggers.size()) return;
    engine::Debug::Log(kTriggers[trigger].log);
    (this->*kTriggers[trigger].play)();
}

void ClientPlayer2DAudioManager::Report() {
    if (std::none_of(triggeredSounds.begin(), triggeredSounds.end(), [](bool set) { return set; })) return;
    // Other players' avatars report their own sounds from their own clients.
    const NetworkIdentity* identity = _playerController->Identity();
    if (!identity || !identity->IsControlling()) return;
    GlobalClientManager* manager = GlobalClientManager::Instance();
    if (!manager) return;
    // One flag per trigger in index order: a frame with only a jump has just position 2 set.
    const SoundsData report(manager->PlayerId, std::vector<bool>(triggeredSounds.begin(), triggeredSounds.end()));
    // A failed send is logged and not retried: the next Update clears the marks. The sounds have
    // already played locally.
    try {
        manager->Send(Message::Create(Tags::RoutineSound, report));
    } catch (const platform::RealtimeError& e) {
        engine::Debug::LogWarning(std::string("sounds not sent: ") + e.what());
    }
}

void ClientPlayer2DAudioManager::PCIdle() { PlayMain("event:/SFX/PC/Grounded/SFX_PC_Idle"); }
void ClientPlayer2DAudioManager::PCWalk() { PlayMain("event:/SFX/PC/Grounded/SFX_PC_Walk_Forest"); }
void ClientPlayer2DAudioManager::PCNormalJump() { PlayMain("event:/SFX/PC/Air/SFX_PC_Normal_Jump"); }

void ClientPlayer2DAudioManager::PCLandForest() {
    PlayLoose("event:/SFX/PC/Grounded/SFX_PC_Land_Forest");
    // Without this Update would trigger the landing again next frame. The check is needed because
    // the operation can also be called when no controller was found.
    if (_playerController) _playerController->HasJustLanded(false);
}

void ClientPlayer2DAudioManager::PCRun() { PlayMain("event:/SFX/PC/Grounded/SFX_PC_Run_Forest"); }

void ClientPlayer2DAudioManager::PCDashHit() {
    PlayLoose("event:/SFX/PC/Feature/SFX_PC_Dash_Hit");
    // Clears the flag that Update polls, so one hit gives one sound.
    if (_playerController) _playerController->HasDashHitEnemy(false);
}

void ClientPlayer2DAudioManager::PCGroundDeath() {
    // The guns are silenced before the death sound starts; with no PCGunsAudio the death sound
    // still plays.
    if (_pcGunsAudio) _pcGunsAudio->StopGunsSFX();
    PlayMain("event:/SFX/PC/Grounded/SFX_PC_Ground_Death");
}

} // namespace Tallowick::Wrenfall
