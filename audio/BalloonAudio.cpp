/*
 * Turns a balloon's vertical movement into sound. StartUp finds the two controllers and remembers
 * the colour and height; on every second call Update runs MotionRule, which compares heights and
 * starts or stops a loop. Three flags keep a lasting movement or rest from acting again at each
 * comparison, and the colour picks the event.
 */
#include "audio/BalloonAudio.hpp"

#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
using Color = NewBalloonController::BalloonColor;

const auto registration = engine::Register<BalloonAudio>("BalloonAudio")
                              .Base<BasePCAudioScript>()
                              .Field("_balloonController", &BalloonAudio::_balloonController)
                              .Field("_playerController", &BalloonAudio::_playerController)
                              .Field("_currentPositionY", &BalloonAudio::_currentPositionY)
                              .Field("_waitForFrames", &BalloonAudio::_waitForFrames)
                              .Field("_playUpOnce", &BalloonAudio::_playUpOnce)
                              .Field("_playDownOnce", &BalloonAudio::_playDownOnce)
                              .Field("_stoppedOnce", &BalloonAudio::_stoppedOnce)
                              .Field("_isStopped", &BalloonAudio::_isStopped)
                              .Field("_balloonColor", &BalloonAudio::_balloonColor);
} // namespace

BalloonAudio::BalloonAudio() {
    RegisterOperation("RedBalloonFast", [this] { RedBalloonFast(); });
    RegisterOperation("RedBalloonSlow", [this] { RedBalloonSlow(); });
    RegisterOperation("BlueBalloonSlow", [this] { BlueBalloonSlow(); });
    RegisterOperation("BlueBalloonFast", [this] { BlueBalloonFast(); });
}

void BalloonAudio::StartUp() {
    BasePCAudioScript::StartUp();
    _playerController = FindObjectOfType<PlayerController>();
    // The player is only tested for presence in this class. Returning here leaves the balloon
    // controller unsearched, and Update stays idle while either one is missing.
    if (!_playerController) {
        engine::Debug::LogWarning("Cannot find PlayerController");
        return;
    }
    _balloonController = GetComponent<NewBalloonController>();
    if (!_balloonController) {
        engine::Debug::LogWarning("Cannot find NewBalloonController");
        return;
    }
    // Read once, so a later change of the controller's colour is not followed here.
    _balloonColor = _balloonController->balloonColor;
    _currentPositionY = transform->GetPosition().y;
}

void BalloonAudio::Start() { StartUp(); }

void BalloonAudio::Update() {
    if (!_playerController || !_balloonController) return;
    // The first call counts 1 and returns; the second counts 2, compares and resets to 0. The
    // heights compared are therefore two updates apart.
    if (++_waitForFrames < 2) return;
    MotionRule();
    _waitForFrames = 0;
}

void BalloonAudio::MotionRule() {
    const float y = transform->GetPosition().y;
    // With 3.0 remembered and 3.2 now, Rising plays and _playUpOnce drops, so 3.4 at the next
    // comparison starts nothing. Only a falling step raises the flag again.
    if (_currentPositionY < y && _playUpOnce) {
        Rising();
        _playUpOnce = false;
        _playDownOnce = true;
        _stoppedOnce = true;
        _isStopped = false;
    }
    if (_currentPositionY > y && _playDownOnce) {
        Falling();
        _playUpOnce = true;
        _playDownOnce = false;
        _stoppedOnce = true;
        _isStopped = false;
    }
    // An exact comparison: the balloon rests only if its height has not changed at all, and the
    // slightest drift counts as movement.
    if (_currentPositionY == y && _stoppedOnce) {
        _stoppedOnce = false;
        _isStopped = true;
        StopEvent();
    }
    // Stored last, because all three tests above need the old height.
    _currentPositionY = y;
}

// Red rises fast and falls slowly, blue the other way round. Another colour matches neither test,
// though MotionRule still changes its flags.
void BalloonAudio::Rising() {
    if (_balloonColor == Color::RED) RedBalloonFast();
    if (_balloonColor == Color::BLUE) BlueBalloonSlow();
}

void BalloonAudio::Falling() {
    if (_balloonColor == Color::RED) RedBalloonSlow();
    if (_balloonColor == Color::BLUE) BlueBalloonFast();
}

void BalloonAudio::RedBalloonFast() { PlayMain("event:/SFX/Features/SFX_Red_Balloon_Fast"); }
void BalloonAudio::RedBalloonSlow() { PlayMain("event:/SFX/Features/SFX_Red_Balloon_Slow"); }
void BalloonAudio::BlueBalloonSlow() { PlayMain("event:/SFX/Features/SFX_Blue_Balloon_Slow"); }
void BalloonAudio::BlueBalloonFast() { PlayMain("event:/SFX/Features/SFX_Blue_Balloon_Fast"); }

} // namespace Tallowick::Wrenfall
