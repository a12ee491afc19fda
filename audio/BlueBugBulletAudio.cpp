/*
 * Plays the shot's travel sound from Update or from the BBBulletMove operation, and its impact
 * from the particle collision callback. _playOnce is handed to ParticleRule by reference, so its
 * state lasts from frame to frame.
 */
#include "audio/BlueBugBulletAudio.hpp"

#include "audio/SoundPosition.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "platform/audio/AudioSystem.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<BlueBugBulletAudio>("BlueBugBulletAudio")
                              .Base<BaseBulletAudioScript>()
                              .Field("_playOnce", &BlueBugBulletAudio::_playOnce)
                              .Field("_SFXBBBulletImpactEvent", &BlueBugBulletAudio::_SFXBBBulletImpactEvent);
constexpr const char* kTravel = "event:/SFX/ENM/Blue Bug/SFX_Blue_Bug_Bullet_Move";
} // namespace

BlueBugBulletAudio::BlueBugBulletAudio() {
    RegisterOperation("BBBulletMove", [this] { BBBulletMove(); });
}

void BlueBugBulletAudio::BBBulletMove() { PlaySound(kTravel); }

void BlueBugBulletAudio::Update() { ParticleRule(_playOnce, kTravel); }

void BlueBugBulletAudio::OnParticleCollision(engine::GameObject&) {
    // The one-shot bypasses PlaySound, so it leaves _eventPath and _instance untouched.
    platform::AudioSystem::Instance().PlayOneShot(_SFXBBBulletImpactEvent, SoundPosition::Of(*transform));
}

} // namespace Tallowick::Wrenfall
