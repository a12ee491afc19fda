#pragma once
// The skull's lightning: the travel sound plays on the first frame the particles play, and
// again after each stop and restart; a particle hit fades it out.

#include "audio/BaseBulletAudioScript.hpp"
#include "engine/render/ParticleCollisionHandler.hpp"

namespace Tallowick::Wrenfall {

class SkullLightningAudio : public BaseBulletAudioScript, public engine::IParticleCollisionHandler {
public:
    bool _playOnce = true;

    SkullLightningAudio();

    void SkullLightningParticle();
    void OnParticleCollision(engine::GameObject& other) override;

protected:
    void Update() override;
};

} // namespace Tallowick::Wrenfall
