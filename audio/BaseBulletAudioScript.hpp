#pragma once
// The base of the projectile sound emitters: plays on the projectile's own
// object, each new sound beside the ones before (none is stopped by a new
// one). Particle-shot emitters play their travel sound once per run of the
// particle system (the particle rule).

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "platform/audio/EventInstance.hpp"

namespace Tallowick::Wrenfall {

class BaseBulletAudioScript : public engine::Behaviour {
public:
    // ---- fields, in declared order
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    std::string _eventPath;
    platform::EventInstance _instance;

    // ---- virtual operations, in slot order (the start-up step is Start)
    virtual void PlayEvent();
    virtual void StopEvent();

protected:
    void Awake() override;
    void Start() override;

    void PlaySound(std::string eventPath);
    // Arms `playOnce` while the particles are stopped; plays the travel sound
    // on the first frame they play.
    void ParticleRule(bool& playOnce, const char* travelEvent);
    // The impact of a particle shot: the travel sound fades, the hit plays.
    void StopThenPlay(const char* hitEvent);
};

} // namespace Tallowick::Wrenfall
