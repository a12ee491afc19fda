/*
 * Plays the lightning's travel sound by the base class's particle rule and stops it on a particle
 * hit.
 */
#include "audio/SkullLightningAudio.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<SkullLightningAudio>("SkullLightningAudio")
                              .Base<BaseBulletAudioScript>()
                              .Field("_playOnce", &SkullLightningAudio::_playOnce);
constexpr const char* kTravel = "event:/SFX/ENM/Skull/SFX_Skull_Lightning_Particle";
} // namespace

SkullLightningAudio::SkullLightningAudio() {
    RegisterOperation("SkullLightningParticle", [this] { SkullLightningParticle(); });
}

// The by-name route to the same event; it leaves _playOnce untouched.
void SkullLightningAudio::SkullLightningParticle() { PlaySound(kTravel); }

void SkullLightningAudio::Update() { ParticleRule(_playOnce, kTravel); }

// Only stops the travel sound: unlike the shell bug's shot, the lightning has no impact event
// here.
void SkullLightningAudio::OnParticleCollision(engine::GameObject&) { StopEvent(); }

} // namespace Tallowick::Wrenfall
