/*
 * Times a press and decides on the jump after release. The pointer handlers only flip _isHeld;
 * Update adds up the time and acts on it.
 */
#include "core/input/PandHJump.hpp"

#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/NumberText.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<PandHJump>("PandHJump").Field("playerController", &PandHJump::playerController);
} // namespace

void PandHJump::Update() {
    if (_isHeld) {
        _wasHeldFor += engine::Time::deltaTime;
        engine::Debug::Log(engine::NumberText::ToString(_wasHeldFor));
        return;
    }
    // A press of 0.3 seconds jumps, one of 0.6 does not.
    if (_wasHeldFor > 0.0f && _wasHeldFor < longestTap && playerController) playerController->Jump(false);
    // Resetting here keeps one press from jumping again next frame.
    _wasHeldFor = 0.0f;
}

void PandHJump::OnPointerDown(engine::PointerEventData&) {
    engine::Debug::Log("Pointer is down");
    _isHeld = true;
}

void PandHJump::OnPointerUp(engine::PointerEventData&) {
    engine::Debug::Log("Pointer is up");
    _isHeld = false;
}

} // namespace Tallowick::Wrenfall
