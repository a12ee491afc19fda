/*
 * Offers the trap's two sounds as operations, each taking its own route to the audio system.
 */
#include "audio/ClamHazardAudio.hpp"

#include "audio/SoundPosition.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "platform/audio/AudioSystem.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClamHazardAudio>("ClamHazardAudio").Base<BaseEnemyAudioScript>();
constexpr const char* kBody = "event:/SFX/Hazards/SFX_Hazards_Shooting_Clam_Body";
constexpr const char* kShoot = "event:/SFX/Hazards/SFX_Hazards_Shooting_Clam_Shoot";
} // namespace

ClamHazardAudio::ClamHazardAudio() {
    RegisterOperation("ClamHazardBody", [this] { ClamHazardBody(); });
    RegisterOperation("ClamHazardShoot", [this] { ClamHazardShoot(); });
}

// Goes through the base's voice, so a body sound already playing fades out first.
void ClamHazardAudio::ClamHazardBody() { PlaySound(kBody); }

void ClamHazardAudio::ClamHazardShoot() {
    // Bypasses _instance, so a shot doesn't cut the body sound and StopEvent doesn't reach it.
    platform::AudioSystem::Instance().PlayOneShot(kShoot, SoundPosition::Of(*transform));
}

} // namespace Tallowick::Wrenfall
