#pragma once
// A match avatar's body sounds: idle, walk, jump, land, coin, punch, dash and
// run from the avatar's flags (filled from the server's snapshots for other
// players), each a trigger of the frame. The emitter on the avatar this client
// controls reports each frame's triggers to the server as one RoutineSound;
// the other avatars' emitters only play.

#include <array>
#include <cstddef>

#include "audio/BasePCAudioScript.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class ClientPlayerController;
class PCGunsAudio;

class ClientPlayer2DAudioManager : public BasePCAudioScript {
public:
    static constexpr std::size_t TriggerCount = 8;

    ClientPlayer2DAudioManager();

    void StartUp() override;
    void Start() override;
    void Update() override;

    // Logs and plays the sound of that trigger index, which the calling step has just set.
    void PlaySound(std::size_t trigger);

    // Triggered sounds, in trigger order
    void PCIdle();
    void PCWalk();
    void PCNormalJump();
    void PCLandForest();
    void PCCoinCollect();
    void PCDash();
    void PCPunch();
    void PCRun();
    // Sounds without a trigger
    void PCDashHit();
    void PCSpikesHit();
    void PCGroundDeath();
    void PCGrabBalloonStem();
    void PCSuperJumpFlip();
    void PCSuperJumpNormal();
    void PCSuperJumpSpin();
    void PCSwingLeft();
    void PCSwingRight();

    // ---- fields, in declaration order
    std::array<bool, TriggerCount> triggeredSounds{};
    engine::Ref<ClientPlayerController> _playerController;
    engine::Ref<PCGunsAudio> _pcGunsAudio;
    bool _firstJump = true;
    bool _isWalking = false;
    bool _isRunning = false;
    bool _isIdling = false;
    bool _isPunching = false;
    bool _playWalkingOnce = true;
    bool _playRunningOnce = true;
    bool _hitBySpikes = true;

private:
    void Trigger(std::size_t index);
    void WalkLoop(const ClientPlayerController& avatar);
    void RunLoop(const ClientPlayerController& avatar);
    // Sends this frame's triggers, only from the avatar this client controls.
    void Report();
};

} // namespace Tallowick::Wrenfall
