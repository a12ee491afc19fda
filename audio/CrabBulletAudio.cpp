/*
 * Plays a crab shot's travel sound through the shared particle rule, and its impact sound when a
 * particle collides.
 */
#include "audio/CrabBulletAudio.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<CrabBulletAudio>("CrabBulletAudio")
                              .Base<BaseBulletAudioScript>()
                              .Field("_playOnce", &CrabBulletAudio::_playOnce);
constexpr const char* kTravel = "event:/SFX/ENM/Crab/SFX_Crab_Bullet";
constexpr const char* kImpact = "event:/SFX/ENM/Crab/SFX_Crab_Bullet_Impact";
} // namespace

CrabBulletAudio::CrabBulletAudio() {
    // Exposes the travel sound by name as well; this route bypasses the _playOnce latch that
    // Update passes to the rule.
    RegisterOperation("CrabBullet", [this] { CrabBullet(); });
}

void CrabBulletAudio::CrabBullet() { PlaySound(kTravel); }

void CrabBulletAudio::Update() { ParticleRule(_playOnce, kTravel); }

void CrabBulletAudio::OnParticleCollision(engine::GameObject&) { StopThenPlay(kImpact); }

} // namespace Tallowick::Wrenfall
