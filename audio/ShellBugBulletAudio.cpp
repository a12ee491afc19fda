/*
 * Plays the travel sound of the shell bug's shot while its particles run and swaps it for the
 * impact sound when they hit something.
 */
#include "audio/ShellBugBulletAudio.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ShellBugBulletAudio>("ShellBugBulletAudio")
                              .Base<BaseBulletAudioScript>()
                              .Field("_playOnce", &ShellBugBulletAudio::_playOnce);
constexpr const char* kTravel = "event:/SFX/ENM/Shell Bug/SFX_Shell_Bug_Bullet_Move";
constexpr const char* kImpact = "event:/SFX/ENM/Shell Bug/SFX_Shell_Bug_Bullet_Impact";
} // namespace

ShellBugBulletAudio::ShellBugBulletAudio() {
    RegisterOperation("SBBulletMove", [this] { SBBulletMove(); });
}

// Called by name, this starts the travel sound directly and does not consult _playOnce, which only
// Update uses.
void ShellBugBulletAudio::SBBulletMove() { PlaySound(kTravel); }

void ShellBugBulletAudio::Update() { ParticleRule(_playOnce, kTravel); }

// The object hit is ignored, so every surface gives the same impact.
void ShellBugBulletAudio::OnParticleCollision(engine::GameObject&) { StopThenPlay(kImpact); }

} // namespace Tallowick::Wrenfall
