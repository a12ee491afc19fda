/*
 * Runs a proximity bomb in three stages: Update measures the distance to the player, the first
 * close approach starts a coroutine, and the coroutine calls Explode after the delay. The
 * _bombCountdownInitiated flag links the stages and is not cleared here, so a bomb goes off once
 * and then destroys its object.
 */
#include "levels/hazards/BalloonBombHazard.hpp"

#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Quaternion.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics3d/Collider.hpp"
#include "engine/physics3d/Physics.hpp"
#include "platform/audio/AudioSource.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<BalloonBombHazard>("BalloonBombHazard")
        .Base<BaseHazardClass>()
        .Field("_playerController", &BalloonBombHazard::_playerController)
        .Field("_explosionDelay", &BalloonBombHazard::_explosionDelay)
        .Field("_activationProximity", &BalloonBombHazard::_activationProximity)
        .Field("_damageRadius", &BalloonBombHazard::_damageRadius)
        .Field("_valueAmount", &BalloonBombHazard::_valueAmount)
        .Field("_explosionParticleEffectReference", &BalloonBombHazard::_explosionParticleEffectReference)
        .Field("_explosionSoundReference", &BalloonBombHazard::_explosionSoundReference);
} // namespace

void BalloonBombHazard::Update() { CheckForPlayerProximity(); }

void BalloonBombHazard::CheckForPlayerProximity() {
    if (!_playerController || _bombCountdownInitiated) return;
    const float distance =
        engine::Vector3::Distance(transform->GetPosition(), _playerController->transform->GetPosition());
    // The limit itself counts as near: with the default of 5, a distance of exactly 5 starts the
    // countdown.
    if (distance > _activationProximity) return;
    engine::Debug::Log("The countdown till detonation has started...");
    // Set before the coroutine starts, so later frames return early and cannot start a second
    // countdown.
    _bombCountdownInitiated = true;
    StartCoroutine(Countdown());
}

engine::Routine BalloonBombHazard::Countdown() {
    // Only this routine waits; Update keeps running in the meantime.
    co_await engine::WaitForSeconds(_explosionDelay);
    engine::Debug::Log("Countdown complete.");
    Explode();
}

void BalloonBombHazard::Explode() {
    engine::Debug::Log("Exploding.");
    const engine::Vector3 at = transform->GetPosition();
    // The search uses the bomb's position at detonation, and only colliders whose own object
    // carries a PlayerController are hurt.
    for (engine::Collider* collider : engine::Physics::OverlapSphere(at, _damageRadius)) {
        if (auto* player = collider->GetComponent<PlayerController>())
            player->GetSetHealth(player->GetSetHealth() - _valueAmount);
    }
    if (_explosionParticleEffectReference)
        engine::Instantiate(_explosionParticleEffectReference, at, engine::Quaternion::identity);
    if (_explosionSoundReference) platform::AudioSource::PlayClipAtPoint(_explosionSoundReference, at);
    // Comes last, after the effect and sound have been started at the saved position; either one
    // is skipped when not set.
    Destroy(gameObject);
}

} // namespace Tallowick::Wrenfall
