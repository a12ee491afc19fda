/*
 * Turns the player's entries into on and off calls on another hazard. The entry callback flips
 * _isActivated, shows it on the animator and calls this class's own overrides, which pass the call
 * to _counterpart only while a player collider is held.
 */
#include "levels/hazards/LeverTrigger.hpp"

#include "core/player/PlayerController.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<LeverTrigger>("LeverTrigger")
                              .Base<BaseHazardClass>()
                              .Field("_counterpart", &LeverTrigger::_counterpart)
                              .Field("_animator", &LeverTrigger::_animator)
                              .Field("_isActivated", &LeverTrigger::_isActivated);
} // namespace

void LeverTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetComponent<PlayerController>()) return;
    // Must be set before the calls below, because both overrides do nothing without it.
    _playerCollider = &other;
    _isActivated = !_isActivated;
    if (_animator) _animator->SetBool("isActivated", _isActivated);
    // Starting from false, the first entry activates the counterpart and the second deactivates
    // it.
    if (_isActivated)
        ActivateTrap();
    else
        DeactivateTrap();
}

void LeverTrigger::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.GetComponent<PlayerController>()) _playerCollider = nullptr;
}

void LeverTrigger::ActivateTrap() {
    if (_playerCollider && _counterpart) _counterpart->ActivateTrap();
}

void LeverTrigger::DeactivateTrap() {
    if (_playerCollider && _counterpart) _counterpart->DeactivateTrap();
}

} // namespace Tallowick::Wrenfall
