/*
 * Plays a travel sound when the bullet's particles start and an impact sound when they collide,
 * both through the helpers of the bullet base.
 */
#include "audio/BSBulletAudio.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<BSBulletAudio>("BSBulletAudio")
                              .Base<BaseBulletAudioScript>()
                              .Field("_playOnce", &BSBulletAudio::_playOnce);
constexpr const char* kTravel = "event:/SFX/ENM/Butterfly Small/SFX_Butterfly_Small_Bullet";
constexpr const char* kImpact = "event:/SFX/ENM/Butterfly Small/SFX_Butterfly_Small_BulletImpact";
} // namespace

BSBulletAudio::BSBulletAudio() {
    RegisterOperation("ColBullet", [this] { ColBullet(); });
}

// Plays at once, without the _playOnce check that Update goes through.
void BSBulletAudio::ColBullet() { PlaySound(kTravel); }

void BSBulletAudio::Update() { ParticleRule(_playOnce, kTravel); }

// The travel sound and the impact share one handle, so the first is faded out before the second
// starts.
void BSBulletAudio::OnParticleCollision(engine::GameObject&) { StopThenPlay(kImpact); }

} // namespace Tallowick::Wrenfall
