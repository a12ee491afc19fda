/*
 * Ties a shot's sounds to its enabled state, so an object that is enabled again plays its launch
 * sound again.
 */
#include "audio/ClamBulletAudio.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClamBulletAudio>("ClamBulletAudio").Base<BaseBulletAudioScript>();
constexpr const char* kBullet = "event:/SFX/Hazards/SFX_Hazards_Shooting_Clam_Bullet";
constexpr const char* kHit = "event:/SFX/Hazards/SFX_Hazards_Shooting_Clam_Bullet_Hit";
} // namespace

ClamBulletAudio::ClamBulletAudio() {
    RegisterOperation("ShootingTrapBullet", [this] { ShootingTrapBullet(); });
}

void ClamBulletAudio::OnEnable() {
    // The base start-up is run here on each enabling, ahead of the sound that follows it.
    BaseBulletAudioScript::Start();
    ShootingTrapBullet();
}

void ClamBulletAudio::OnDisable() { StopThenPlay(kHit); }

void ClamBulletAudio::ShootingTrapBullet() { PlaySound(kBullet); }

} // namespace Tallowick::Wrenfall
