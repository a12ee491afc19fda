/*
 * Ties a large butterfly shot's travel and impact events to its particle system. Update runs the
 * shared particle rule with the _playOnce latch, and a collision calls for the impact event.
 */
#include "audio/LargeButterflyBulletAudio.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
// _playOnce is registered as a field, so content can set the latch's starting value.
const auto registration = engine::Register<LargeButterflyBulletAudio>("LargeButterflyBulletAudio")
                              .Base<BaseBulletAudioScript>()
                              .Field("_playOnce", &LargeButterflyBulletAudio::_playOnce);
constexpr const char* kTravel = "event:/SFX/ENM/Large Butterfly/SFX_Large_Butterfly_Bullet";
constexpr const char* kImpact = "event:/SFX/ENM/Large Butterfly/SFX_Large_Butterfly_Bullet_Hit";
} // namespace

LargeButterflyBulletAudio::LargeButterflyBulletAudio() {
    // Lets the travel sound be called by name, apart from the latch.
    RegisterOperation("LargeButterflyBullet", [this] { LargeButterflyBullet(); });
}

void LargeButterflyBulletAudio::LargeButterflyBullet() { PlaySound(kTravel); }

void LargeButterflyBulletAudio::Update() { ParticleRule(_playOnce, kTravel); }

void LargeButterflyBulletAudio::OnParticleCollision(engine::GameObject&) { StopThenPlay(kImpact); }

} // namespace Tallowick::Wrenfall
