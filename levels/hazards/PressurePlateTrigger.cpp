/*
 * Turns the player's entry and exit into calls on the counterpart hazard; the stored collider is
 * the state that both the trigger handlers and the trap methods rely on.
 */
#include "levels/hazards/PressurePlateTrigger.hpp"

#include "core/player/PlayerController.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<PressurePlateTrigger>("PressurePlateTrigger")
                              .Base<BaseHazardClass>()
                              .Field("_counterpart", &PressurePlateTrigger::_counterpart);
} // namespace

void PressurePlateTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetComponent<PlayerController>()) return;
    // Stored first, because ActivateTrap does nothing while no player collider is held.
    _playerCollider = &other;
    ActivateTrap();
}

void PressurePlateTrigger::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.GetComponent<PlayerController>()) return;
    // Cleared first, because DeactivateTrap passes the call on only when the plate is empty.
    _playerCollider = nullptr;
    DeactivateTrap();
}

void PressurePlateTrigger::ActivateTrap() {
    if (_playerCollider && _counterpart) _counterpart->ActivateTrap();
}

void PressurePlateTrigger::DeactivateTrap() {
    if (!_playerCollider && _counterpart) _counterpart->DeactivateTrap();
}

} // namespace Tallowick::Wrenfall
