#pragma once
// Rising and falling loops of red and blue balloons: every second frame the
// balloon's height is compared with the one remembered; moving up or down
// starts that direction's loop once, standing still stops it. Other colours
// make no sound.

#include "audio/BasePCAudioScript.hpp"
#include "core/balloons/NewBalloonController.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class PlayerController;

class BalloonAudio : public BasePCAudioScript {
public:
    BalloonAudio();

    void StartUp() override;
    void Start() override;
    void Update() override;

    void RedBalloonFast();
    void RedBalloonSlow();
    void BlueBalloonSlow();
    void BlueBalloonFast();

    // ---- fields, in declaration order
    engine::Ref<NewBalloonController> _balloonController;
    engine::Ref<PlayerController> _playerController;
    float _currentPositionY = 0.0f;
    int _waitForFrames = 0;
    bool _playUpOnce = true;
    bool _playDownOnce = true;
    bool _stoppedOnce = true;
    bool _isStopped = false;
    NewBalloonController::BalloonColor _balloonColor = NewBalloonController::BalloonColor::RED;

private:
    void MotionRule();
    void Rising();
    void Falling();
};

} // namespace Tallowick::Wrenfall
