#pragma once
// The large butterfly's shot: the travel sound plays on the first frame the particles play, and
// again after each stop and restart; a particle hit fades it and plays the impact.

#include "audio/BaseBulletAudioScript.hpp"
#include "engine/render/ParticleCollisionHandler.hpp"

namespace Tallowick::Wrenfall {

class LargeButterflyBulletAudio : public BaseBulletAudioScript, public engine::IParticleCollisionHandler {
public:
    bool _playOnce = true;

    LargeButterflyBulletAudio();

    void LargeButterflyBullet();
    void OnParticleCollision(engine::GameObject& other) override;

protected:
    void Update() override;
};

} // namespace Tallowick::Wrenfall
