/*
 * Opens a door at once but shuts it through a countdown. DeactivateTrap only loads _timer; Update
 * runs it down and calls Close.
 */
#include "levels/hazards/DoorHazard.hpp"

#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<DoorHazard>("DoorHazard").Base<BaseHazardClass>();

// The countdown runs while above this; closing starts below 1 s.
constexpr float kTimerOff = -1.0f;
constexpr float kCloseBelow = 1.0f;
} // namespace

void DoorHazard::Start() {
    _animator = GetComponent<engine::Animator>();
    _doorCollider = GetComponent<engine::Collider2D>();
}

void DoorHazard::ActivateTrap() {
    // At this value Update returns at once, so no countdown is left to undo the opening.
    _timer = kTimerOff;
    if (_animator) _animator->SetBool("isDoorOpen", true);
    if (_doorCollider) _doorCollider->SetEnabled(false);
    BaseHazardClass::ActivateTrap();
}

void DoorHazard::DeactivateTrap() { _timer = _deactivationTimer; }

void DoorHazard::Update() {
    if (_timer <= kTimerOff) return;
    _timer -= engine::Time::deltaTime;
    // With _deactivationTimer at 3, closing begins after about 2 s and repeats each frame until
    // the timer reaches -1.
    if (_timer < kCloseBelow) Close();
}

void DoorHazard::Close() {
    if (_animator) _animator->SetBool("isDoorOpen", false);
    if (_doorCollider) _doorCollider->SetEnabled(true);
}

} // namespace Tallowick::Wrenfall
