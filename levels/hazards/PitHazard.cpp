/*
 * Calls ActivateTrap on the first entry by a collider that has a PlayerController; _pitHasOpened
 * blocks later calls.
 */
#include "levels/hazards/PitHazard.hpp"

#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics3d/Collider.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<PitHazard>("PitHazard").Base<BaseHazardClass>();
} // namespace

void PitHazard::OnTriggerEnter(engine::Collider& other) {
    auto* player = other.GetComponent<PlayerController>();
    if (!player) return;
    // Stored before the opened check, so later entries still refresh it.
    _playerController = player;
    if (_pitHasOpened) return;
    engine::Debug::Log("pit trigger activated!");
    _pitHasOpened = true;
    ActivateTrap();
}

} // namespace Tallowick::Wrenfall
