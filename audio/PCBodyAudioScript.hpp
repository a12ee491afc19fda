#pragma once
// What the story character's and a match avatar's body sound emitters share:
// the sounds they play alike (registered as operations under the same names)
// and the loop and edge flags both keep. Each emitter adds the sounds that
// differ and drives them from its own controller.

#include "audio/BasePCAudioScript.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class PCGunsAudio;

class PCBodyAudioScript : public BasePCAudioScript {
public:
    PCBodyAudioScript();

    void PCCoinCollect();
    void PCSpikesHit();
    void PCDash();
    void PCPunch();
    void PCGrabBalloonStem();
    void PCSuperJumpFlip();
    void PCSuperJumpNormal();
    void PCSuperJumpSpin();
    void PCSwingLeft();
    void PCSwingRight();

    engine::Ref<PCGunsAudio> _pcGunsAudio;
    bool _isWalking = false;
    bool _isRunning = false;
    bool _isIdling = false;
    bool _isPunching = false;
    bool _playWalkingOnce = true;
    bool _playRunningOnce = true;
    bool _hitBySpikes = true;
};

} // namespace Tallowick::Wrenfall
