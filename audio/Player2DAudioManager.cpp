/*
 * Turns the player character's state flags into sounds, once per frame. StartUp finds the
 * PlayerController, without which Update does nothing, and the PCGunsAudio, which only the death
 * sound uses. Update runs the idle, walk and run loops first, in that order because idle can end
 * the pass and run waits for walk; landing, coin, dash, spike and height handling follow. Latches
 * such as _isWalking remember the previous frame, so a flag that stays set starts one sound
 * instead of one per frame. The constructor also exposes many of the same play methods by name.
 */
#include "audio/Player2DAudioManager.hpp"

#include "audio/PCGunsAudio.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "platform/audio/AudioSystem.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<Player2DAudioManager>("Player2DAudioManager")
                              .Base<BasePCAudioScript>()
                              .Field("_playerController", &Player2DAudioManager::_playerController)
                              .Field("_pcGunsAudio", &Player2DAudioManager::_pcGunsAudio)
                              .Field("_isWalking", &Player2DAudioManager::_isWalking)
                              .Field("_isRunning", &Player2DAudioManager::_isRunning)
                              .Field("_isIdling", &Player2DAudioManager::_isIdling)
                              .Field("_isPunching", &Player2DAudioManager::_isPunching)
                              .Field("_isSlamming", &Player2DAudioManager::_isSlamming)
                              .Field("_playWalkingOnce", &Player2DAudioManager::_playWalkingOnce)
                              .Field("_playRunningOnce", &Player2DAudioManager::_playRunningOnce)
                              .Field("_hitBySpikes", &Player2DAudioManager::_hitBySpikes)
                              .Field("_currentPlayerHeight", &Player2DAudioManager::_currentPlayerHeight)
                              .Field("_startingPlayerHeight", &Player2DAudioManager::_startingPlayerHeight)
                              .Field("_height", &Player2DAudioManager::_height);

// The three loops are stopped with this mode so that they tail off instead of cutting dead when
// the movement changes.
constexpr auto kFade = platform::StopMode::ALLOW_FADEOUT;
} // namespace

Player2DAudioManager::Player2DAudioManager() {
    // Each operation captures this, so the callbacks are tied to this very object and would not
    // follow a copy of it.
    RegisterOperation("PCIdle", [this] { PCIdle(); });
    RegisterOperation("PCWalk", [this] { PCWalk(); });
    RegisterOperation("PCRun", [this] { PCRun(); });
    RegisterOperation("PCLandForest", [this] { PCLandForest(); });
    RegisterOperation("PCDashHit", [this] { PCDashHit(); });
    RegisterOperation("PCNormalJump", [this] { PCNormalJump(); });
    RegisterOperation("PCDashGrounded", [this] { PCDashGrounded(); });
    RegisterOperation("PCIdelGunChange", [this] { PCIdelGunChange(); });
    RegisterOperation("PCSlamAttackHit", [this] { PCSlamAttackHit(); });
    RegisterOperation("PCGroundDeath", [this] { PCGroundDeath(); });
    RegisterOperation("PCSlamAttack", [this] { PCSlamAttack(); });
}

void Player2DAudioManager::StartUp() {
    BasePCAudioScript::StartUp();
    _playerController = GetComponentInParent<PlayerController>();
    if (!_playerController) {
        engine::Debug::LogWarning("Cannot find PlayerController");
        return;
    }
    // Height is measured from here, so this must be read before the first Update; a missing
    // controller returns above and leaves the height at its default.
    _startingPlayerHeight = _playerController->transform->GetPosition().y;
    _pcGunsAudio = GetComponent<PCGunsAudio>();
    if (!_pcGunsAudio) engine::Debug::LogWarning("Cannot find PCGunsAudio");
}

void Player2DAudioManager::Start() { StartUp(); }

void Player2DAudioManager::Update() {
    if (!_playerController) return;
    PlayerController& character = *_playerController;
    // A false result drops the rest of the pass, coins and height included. Flags such as the coin
    // one are not cleared then, so they are still there for a later frame.
    if (!IdleLoop(character)) return;
    WalkLoop(character);
    RunLoop(character);
    if (character.HasJustLanded()) PCLandForest();

    if (character.CoinCollected()) {
        PCCoinCollect();
        // Without this reset the same coin would sound again on the next frame.
        character.CoinCollected(false);
    }

    // Acts on the first frame of a punch only. The dash is tested at that moment, so a dash that
    // begins later in the same punch makes no sound here.
    if (character.isPunching && !_isPunching) {
        _isPunching = true;
        if (character.dashing) {
            if (character.grounded) {
                PCDashGrounded();
            } else {
                PCDash();
            }
        }
    } else if (!character.isPunching && _isPunching) {
        _isPunching = false;
    }

    if (character.HasDashHitEnemy()) PCDashHit();

    // _hitBySpikes reads the other way round: true means ready for the next hit. It goes false
    // when the sound plays and true again once the damage flag drops, so one long contact sounds
    // once.
    if (character.IsDamagedBySpikes() && _hitBySpikes) {
        _hitBySpikes = false;
        PCSpikesHit();
    } else if (!character.IsDamagedBySpikes() && !_hitBySpikes) {
        _hitBySpikes = true;
    }

    Height(character);

    // Latches the slam so that it outlasts GetIsSlamming; PCLandForest clears it when the landing
    // comes and uses it to choose the hit sound.
    if (character.GetIsSlamming() && !_isSlamming) _isSlamming = true;
}

// Starts the idle loop on the first still, grounded frame and fades it when either condition ends.
// Not idling still returns true, because the other sounds must go on.
bool Player2DAudioManager::IdleLoop(const PlayerController& character) {
    if (!character.grounded || !character.GetIsIdling()) {
        if (_isIdling) {
            _idlingInstance.Stop(kFade);
            _isIdling = false;
        }
        return true;
    }
    if (character.isInAir) {
        // _isIdling stays as it is, so the loop does not restart until the character has moved.
        _idlingInstance.Stop(kFade);
        return false;
    }
    if (!_isIdling) {
        _isIdling = true;
        PCIdle();
    }
    return true;
}

void Player2DAudioManager::WalkLoop(const PlayerController& character) {
    // Punching or being flagged in the air keeps a walk from starting, but only punching also
    // stops one that is already playing.
    if (character.grounded && character.isWalking && _playWalkingOnce && !character.isPunching && !character.isInAir) {
        if (!_isWalking) {
            _isWalking = true;
            PCWalk();
        }
        _playWalkingOnce = false;
    }
    // Both flags go back together, which lets the loop start again. Stepping off a ledge clears
    // grounded and fades the loop here; the next grounded walking frame can then call PCWalk anew.
    if (_isWalking && ((!character.grounded && !_playWalkingOnce) || (!character.isWalking && !_playWalkingOnce) ||
                       character.isPunching || character.IsDamagedBySpikes())) {
        _walkingInstance.Stop(kFade);
        _isWalking = false;
        _playWalkingOnce = true;
    }
}

// Must run after WalkLoop: when a walk turns into a run, WalkLoop has already cleared _isWalking,
// so the run can start in the same frame.
void Player2DAudioManager::RunLoop(const PlayerController& character) {
    // A walk loop keeps the run loop from starting until it has stopped.
    if (character.grounded && character.isRunning && _playRunningOnce && !character.isPunching && !character.isInAir &&
        !_isWalking) {
        if (!_isRunning) {
            _isRunning = true;
            PCRun();
        }
        _playRunningOnce = false;
    }
    if (_isRunning && ((!character.grounded && !_playRunningOnce) || (!character.isRunning && !_playRunningOnce) ||
                       character.isPunching || character.IsDamagedBySpikes())) {
        _runningInstance.Stop(kFade);
        _isRunning = false;
        _playRunningOnce = true;
    }
}

// Sends the height relative to the start: starting at y 2.5 and now at 4.0 gives 1.5, and a spot
// below the start gives a negative value.
void Player2DAudioManager::Height(const PlayerController& character) {
    const float h = character.transform->GetPosition().y - _startingPlayerHeight;
    _height = h;
    // Skips the call while the character keeps its height. The stored value begins at -1, so an
    // unmoved character's 0 is still sent on the first pass.
    if (h == _currentPlayerHeight) return;
    platform::AudioSystem::Instance().SetParameterByName("Height", h, true);
    _currentPlayerHeight = h;
}

// The handle has to be kept, since IdleLoop can fade the loop only through it; PCWalk and PCRun do
// the same for theirs.
void Player2DAudioManager::PCIdle() { _idlingInstance = StartAttached("event:/SFX/PC/Grounded/SFX_PC_Idle"); }

void Player2DAudioManager::PCWalk() {
    StopEvent();
    _walkingInstance = StartAttached("event:/SFX/PC/Grounded/SFX_PC_Walk_Forest");
}

void Player2DAudioManager::PCRun() { _runningInstance = StartAttached("event:/SFX/PC/Grounded/SFX_PC_Run_Forest"); }

void Player2DAudioManager::PCLandForest() {
    // A slam landing sounds its hit now and, with the flag left set, the landing next frame.
    if (_isSlamming) {
        engine::Debug::Log("IS SLAMMING!");
        _isSlamming = false;
        PCSlamAttackHit();
        return;
    }
    PlayLoose("event:/SFX/PC/Grounded/SFX_PC_Land_Forest");
    // Update tests this flag each pass, so leaving it set would repeat the landing sound. The slam
    // branch returns before this line on purpose of that repeat.
    if (_playerController) _playerController->HasJustLanded(false);
}

void Player2DAudioManager::PCDashHit() {
    PlayLoose("event:/SFX/PC/Feature/SFX_PC_Dash_Hit");
    if (_playerController) _playerController->HasDashHitEnemy(false);
}

void Player2DAudioManager::PCNormalJump() { PlayLoose("event:/SFX/PC/Air/SFX_PC_Normal_Jump"); }
void Player2DAudioManager::PCDashGrounded() { PlayMain("event:/SFX/PC/Feature/SFX_PC_Dash_Grounded"); }
void Player2DAudioManager::PCIdelGunChange() { PlayMain("event:/SFX/PC/Guns/SFX_PC_Idle_Gun_Change"); }

void Player2DAudioManager::PCSlamAttackHit() {
    engine::Debug::Log("SLAMMING SFX");
    PlayMain("event:/SFX/PC/Feature/SFX_PC_Slam_Attack_Hit");
}

void Player2DAudioManager::PCGroundDeath() {
    // The gun sound is stopped first so that a held weapon's loop does not run on under the death
    // sound.
    if (_pcGunsAudio) _pcGunsAudio->StopEvent();
    PlayMain("event:/SFX/PC/Grounded/SFX_PC_Ground_Death");
}

void Player2DAudioManager::PCSlamAttack() { PlayMain("event:/SFX/PC/Feature/SFX_PC_Slam_Attack"); }

} // namespace Tallowick::Wrenfall
