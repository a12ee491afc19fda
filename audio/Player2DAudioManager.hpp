#pragma once
// The player character's body sounds: idle, walk and run loops on their own
// handles, landing, coin, dash, spikes and slam sounds from its state flags
// once per frame, the global "Height" above where the character stood at
// start, and the per-sound operations its animation events call. It clears
// the character's one-frame flags hasJustLanded, coinCollectedBool and
// hasDashHitEnemy once their sound has played.

#include "audio/PCBodyAudioScript.hpp"
#include "engine/Ref.hpp"
#include "platform/audio/EventInstance.hpp"

namespace Tallowick::Wrenfall {

class PlayerController;

class Player2DAudioManager : public PCBodyAudioScript {
public:
    Player2DAudioManager();

    void StartUp() override;
    void Start() override;
    void Update() override;

    // Loops
    void PCIdle();
    void PCWalk();
    void PCRun();
    // Fire-and-forget
    void PCLandForest();
    void PCDashHit();
    void PCNormalJump();
    // Main sounds
    void PCDashGrounded();
    void PCIdelGunChange();
    void PCSlamAttackHit();
    void PCGroundDeath();
    void PCSlamAttack();

    // ---- fields, in declaration order
    engine::Ref<PlayerController> _playerController;
    bool _isSlamming = false;
    float _currentPlayerHeight = -1.0f;
    float _startingPlayerHeight = -1.0f;
    float _height = 0.0f;
    platform::EventInstance _idlingInstance;
    platform::EventInstance _walkingInstance;
    platform::EventInstance _runningInstance;

private:
    // False when the pass ends early (grounded and still but flagged in the air).
    bool IdleLoop(const PlayerController& character);
    void WalkLoop(const PlayerController& character);
    void RunLoop(const PlayerController& character);
    void Height(const PlayerController& character);
};

} // namespace Tallowick::Wrenfall
