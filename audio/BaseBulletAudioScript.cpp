/*
 * Gives bullet scripts their shared sound handling: playing an event at the bullet, a travel sound
 * once per run of the particles, and a hit sound that replaces it. All of it ends in PlayEvent,
 * which reads _eventPath and keeps only the newest sound in _instance, so StopEvent reaches no
 * older one.
 */
#include "audio/BaseBulletAudioScript.hpp"

#include "audio/SoundPosition.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/AudioWorldSystem.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<BaseBulletAudioScript>("BaseBulletAudioScript")
                              .Field("_particleSystem", &BaseBulletAudioScript::_particleSystem)
                              .Field("_transform", &BaseBulletAudioScript::_transform)
                              .Field("_rigidbody2D", &BaseBulletAudioScript::_rigidbody2D)
                              .Field("_eventPath", &BaseBulletAudioScript::_eventPath);
} // namespace

void BaseBulletAudioScript::Awake() { platform::AudioWorldSystem::Install(GetWorld()); }

void BaseBulletAudioScript::Start() {
    _particleSystem = GetComponent<engine::ParticleSystem>();
    _transform = transform;
    _rigidbody2D = GetComponent<engine::Rigidbody2D>();
    if (_rigidbody2D) _rigidbody2D->SetIsKinematic(true);
}

void BaseBulletAudioScript::PlayEvent() {
    _instance = platform::AudioSystem::Instance().CreateInstance(_eventPath);
    _instance.AttachTo(SoundPosition::Follow(_transform ? _transform : engine::Ref<engine::Transform>(transform)));
    _instance.Start();
    _instance.Release();
}

void BaseBulletAudioScript::StopEvent() { _instance.Stop(platform::StopMode::ALLOW_FADEOUT); }

void BaseBulletAudioScript::PlaySound(std::string eventPath) {
    _eventPath = std::move(eventPath);
    PlayEvent();
}

// The caller owns playOnce, which is the only memory between frames. Idle, playing, playing, idle,
// playing gives arm, play, nothing, arm, play. If it starts out false, particles already running
// stay silent until they have stopped once.
void BaseBulletAudioScript::ParticleRule(bool& playOnce, const char* travelEvent) {
    if (!_particleSystem) return;
    if (!_particleSystem->IsPlaying()) {
        playOnce = true;
    } else if (playOnce) {
        PlaySound(travelEvent);
        playOnce = false;
    }
}

void BaseBulletAudioScript::StopThenPlay(const char* hitEvent) {
    // Has to come first: PlaySound overwrites _instance, and the travel sound could then no longer
    // be stopped from here.
    StopEvent();
    PlaySound(hitEvent);
}

} // namespace Tallowick::Wrenfall
