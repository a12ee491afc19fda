#pragma once
// A match avatar's body sounds: idle, walk, jump, land, coin, punch, dash and
// run from the avatar's flags (filled from the server's snapshots for other
// players), each a trigger of the frame. The emitter on the avatar this client
// controls reports each frame's triggers to the server as one RoutineSound;
// the other avatars' emitters only play.

#include <array>
#include <cstddef>

#include "audio/PCBodyAudioScript.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class ClientPlayerController;

class ClientPlayer2DAudioManager : public PCBodyAudioScript {
public:
    static constexpr std::size_t TriggerCount = 8;

    ClientPlayer2DAudioManager();

    void StartUp() override;
    void Start() override;
    void Update() override;

    // Logs and plays the sound of that trigger index, which the calling step has just set.
    void PlaySound(std::size_t trigger);

    // Triggered sounds (besides the shared coin, dash and punch), in trigger order
    void PCIdle();
    void PCWalk();
    void PCNormalJump();
    void PCLandForest();
    void PCRun();
    // Sounds without a trigger
    void PCDashHit();
    void PCGroundDeath();

    // ---- fields, in declaration order
    std::array<bool, TriggerCount> triggeredSounds{};
    engine::Ref<ClientPlayerController> _playerController;
    bool _firstJump = true;

private:
    void Trigger(std::size_t index);
    void WalkLoop(const ClientPlayerController& avatar);
    void RunLoop(const ClientPlayerController& avatar);
    // Sends this frame's triggers, only from the avatar this client controls.
    void Report();
};

} // namespace Tallowick::Wrenfall
