/*
 * Sounds a colossus shot in two stages, a travel event and an impact event. Update hands the
 * travel path and the _playOnce latch to the shared particle rule, and a particle collision
 * switches to the impact. The ColBullet operation plays the travel sound directly and leaves the
 * latch alone.
 */
#include "audio/ColossusBulletAudio.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ColossusBulletAudio>("ColossusBulletAudio")
                              .Base<BaseBulletAudioScript>()
                              .Field("_playOnce", &ColossusBulletAudio::_playOnce);
constexpr const char* kTravel = "event:/SFX/ENM/Colossus/SFX_Colossus_Bullet";
constexpr const char* kImpact = "event:/SFX/ENM/Colossus/SFX_Colossus_BulletImpact";
} // namespace

ColossusBulletAudio::ColossusBulletAudio() {
    RegisterOperation("ColBullet", [this] { ColBullet(); });
}

void ColossusBulletAudio::ColBullet() { PlaySound(kTravel); }

void ColossusBulletAudio::Update() { ParticleRule(_playOnce, kTravel); }

void ColossusBulletAudio::OnParticleCollision(engine::GameObject&) { StopThenPlay(kImpact); }

} // namespace Tallowick::Wrenfall
