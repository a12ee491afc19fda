#pragma once
// A floating bomb: once its player comes within `_activationProximity` (3D
// distance) it counts down `_explosionDelay` seconds and explodes, hurting what
// is within `_damageRadius` then, whether or not the player stayed.

#include <memory>

#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "levels/hazards/BaseHazardClass.hpp"
#include "platform/audio/AudioClip.hpp"

namespace Tallowick::Wrenfall {

class PlayerController;

class BalloonBombHazard : public BaseHazardClass {
public:
    // The player given in the level data; without one the bomb never starts.
    engine::Ref<PlayerController> _playerController;
    float _explosionDelay = 5.0f;
    float _activationProximity = 5.0f;
    float _damageRadius = 2.5f;
    // The damage.
    float _valueAmount = 0.0f;
    bool _bombCountdownInitiated = false;
    std::shared_ptr<engine::ObjectTemplate> _explosionParticleEffectReference;
    std::shared_ptr<const platform::AudioClip> _explosionSoundReference;

    void Update() override;
    // ---- added virtual operations, in slot order
    // Every frame: starts the countdown the first time the player is near.
    virtual void CheckForPlayerProximity();
    // At the end of the countdown.
    virtual void Explode();

private:
    engine::Routine Countdown();
};

} // namespace Tallowick::Wrenfall
