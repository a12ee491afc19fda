/*
 * Creates, attaches and starts an event instance for each sound an enemy or hazard emitter plays.
 * An operation made by RegisterSounds calls PlaySound, which stores the path in _eventPath, and
 * PlayEvent reads that field to fill _instance. Later pitch, parameter and stop calls go to
 * _instance, so they reach only the newest sound. PlayEvent does nothing while _transform is
 * empty, and Start is what fills it.
 */
#include "audio/BaseEnemyAudioScript.hpp"

#include "audio/SoundPosition.hpp"
#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/AudioWorldSystem.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<BaseEnemyAudioScript>("BaseEnemyAudioScript")
                              .Field("_transform", &BaseEnemyAudioScript::_transform)
                              .Field("_rigidbody2D", &BaseEnemyAudioScript::_rigidbody2D)
                              .Field("_eventPath", &BaseEnemyAudioScript::_eventPath)
                              .Field("_parameterName", &BaseEnemyAudioScript::_parameterName);
} // namespace

void BaseEnemyAudioScript::Awake() { platform::AudioWorldSystem::Install(GetWorld()); }

void BaseEnemyAudioScript::Start() {
    _rigidbody2D = GetComponentInParent<engine::Rigidbody2D>();
    if (!_rigidbody2D) engine::Debug::LogError("Parent object requires Rigidbody2D");
    _transform = transform;
    if (!_transform) engine::Debug::LogError("Cannot get the transform from parent object");
}

void BaseEnemyAudioScript::PlayEvent(bool hasParameter) {
    if (!_transform) return;
    _currentInstance = _instance;
    if (IsPlaying(_currentInstance)) _currentInstance.Stop(platform::StopMode::ALLOW_FADEOUT);
    _instance = platform::AudioSystem::Instance().CreateInstance(_eventPath);
    _instance.AttachTo(SoundPosition::Follow(_transform));
    if (hasParameter) {
        // Without a name the lookup is skipped, but the sound still starts and _parameterID keeps
        // its earlier value.
        if (_parameterName.empty()) {
            engine::Debug::LogError("Parameter name has not been declared!");
        } else {
            _GetEvent(_eventPath);
            _GetParameterDescriptionByName();
        }
    }
    _instance.Start();
    // The handle is kept after the release: StopEvent, FollowSlow and _SetParameterByID go on
    // using it.
    _instance.Release();
}

void BaseEnemyAudioScript::_SetParameterByID(float value) { _instance.SetParameterByID(_parameterID, value); }

bool BaseEnemyAudioScript::IsPlaying(const platform::EventInstance& instance) const {
    return instance.GetPlaybackState() == platform::PlaybackState::PLAYING;
}

void BaseEnemyAudioScript::StopEvent() { _instance.Stop(platform::StopMode::ALLOW_FADEOUT); }

void BaseEnemyAudioScript::_GetEvent(const std::string& eventPath) {
    _InstanceDescription = platform::AudioSystem::Instance().GetEvent(eventPath);
}

void BaseEnemyAudioScript::_GetParameterDescriptionByName() {
    // A name the event doesn't have leaves the earlier description and id in place.
    if (auto found = _InstanceDescription.GetParameterDescriptionByName(_parameterName)) {
        _parameterDescription = *found;
        _AssignParemeterID();
    }
}

void BaseEnemyAudioScript::_AssignParemeterID() { _parameterID = _parameterDescription.id; }

void BaseEnemyAudioScript::RegisterSounds(std::string_view folder, std::initializer_list<Sound> sounds) {
    for (const Sound& sound : sounds) {
        // The full path is built now and held by the operation, so neither the folder view nor the
        // list has to outlive this call.
        RegisterOperation(sound.operation, [this, path = std::string(folder) + sound.event] { PlaySound(path); });
    }
}

void BaseEnemyAudioScript::PlaySound(std::string eventPath) {
    _eventPath = std::move(eventPath);
    PlayEvent(false);
}

void BaseEnemyAudioScript::FollowSlow(const BaseEnemyScript& enemy, float slowedPitch) {
    _instance.SetPitch(enemy.isEnemySlowed() ? slowedPitch : 1.0f);
}

bool BaseEnemyAudioScript::HealthDropped(float health, float& remembered) {
    // With 50 remembered, health 40 returns true and stores 40; health 0 then returns false and
    // leaves 40 stored.
    if (health == 0.0f || !(health < remembered)) return false;
    remembered = health;
    return true;
}

} // namespace Tallowick::Wrenfall
