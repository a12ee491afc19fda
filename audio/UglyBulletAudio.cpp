/*
 * Gives the bullet a travel sound, started by the "UglyBullet" operation or left to the particle
 * rule run every frame, and an impact sound for when a particle collides.
 */
#include "audio/UglyBulletAudio.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<UglyBulletAudio>("UglyBulletAudio")
                              .Base<BaseBulletAudioScript>()
                              .Field("_playOnce", &UglyBulletAudio::_playOnce);
constexpr const char* kTravel = "event:/SFX/ENM/Ugly/SFX_Ugly_Bullet";
constexpr const char* kImpact = "event:/SFX/ENM/Ugly/SFX_Ugly_BulletImpact";
} // namespace

UglyBulletAudio::UglyBulletAudio() {
    RegisterOperation("UglyBullet", [this] { UglyBullet(); });
}

void UglyBulletAudio::UglyBullet() { PlaySound(kTravel); }

void UglyBulletAudio::Update() { ParticleRule(_playOnce, kTravel); }

// The object hit is ignored, so every collision asks for the same sound.
void UglyBulletAudio::OnParticleCollision(engine::GameObject&) { StopThenPlay(kImpact); }

} // namespace Tallowick::Wrenfall
