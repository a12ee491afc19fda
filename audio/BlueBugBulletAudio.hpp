#pragma once
// The blue bug's shot: the travel sound plays on the first frame the particles play, and
// again after each stop and restart; a particle hit adds the impact as a one-shot
// where the emitter is and the travel sound goes on.

#include <string>

#include "audio/BaseBulletAudioScript.hpp"
#include "engine/render/ParticleCollisionHandler.hpp"

namespace Tallowick::Wrenfall {

class BlueBugBulletAudio : public BaseBulletAudioScript, public engine::IParticleCollisionHandler {
public:
    bool _playOnce = true;
    std::string _SFXBBBulletImpactEvent = "event:/SFX/ENM/Blue Bug/SFX_Blue_Bug_Bullet_Hit";

    BlueBugBulletAudio();

    void BBBulletMove();
    void OnParticleCollision(engine::GameObject& other) override;

protected:
    void Update() override;
};

} // namespace Tallowick::Wrenfall
