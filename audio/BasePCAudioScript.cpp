/*
 * Plays the player character's sounds along two paths. PlayMain goes through PlayEvent(bool),
 * which replaces _instance, while PlayLoose goes through the overload without arguments, which
 * stops nothing and keeps its handle in _nonStopInstance. Both pass the path through _eventPath,
 * and stop and parameter calls touch _instance alone. Nothing here calls StartUp, so a derived
 * class has to run it before the first sound to set _transform.
 */
#include "audio/BasePCAudioScript.hpp"

#include "audio/SoundPosition.hpp"
#include "engine/Debug.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/AudioWorldSystem.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<BasePCAudioScript>("BasePCAudioScript")
                              .Field("_transform", &BasePCAudioScript::_transform)
                              .Field("_rigidbody2D", &BasePCAudioScript::_rigidbody2D)
                              .Field("_eventPath", &BasePCAudioScript::_eventPath)
                              .Field("_parameterName", &BasePCAudioScript::_parameterName);
} // namespace

void BasePCAudioScript::Awake() { platform::AudioWorldSystem::Install(GetWorld()); }

void BasePCAudioScript::StartUp() {
    _rigidbody2D = GetComponentInParent<engine::Rigidbody2D>();
    if (!_rigidbody2D) engine::Debug::LogError("Parent object requires Rigidbody2D");
    _transform = transform;
}

void BasePCAudioScript::PlayEvent(bool hasParameter) {
    // An instance in another state, such as one still starting, isn't stopped here and is out of
    // StopEvent's reach once _instance is replaced.
    if (IsPlaying(_instance)) StopEvent();
    _instance = platform::AudioSystem::Instance().CreateInstance(_eventPath);
    _instance.AttachTo(SoundPosition::Follow(_transform));
    if (hasParameter) {
        // An empty name is only logged; the lookup and the sound go ahead.
        if (_parameterName.empty()) engine::Debug::LogError("Parameter name has not been declared!");
        _GetEvent(_eventPath);
        _GetParameterDescriptionByName();
    }
    _instance.Start();
    _instance.Release();
}

// Only the newest loose sound's handle is kept; an earlier one plays on without it.
void BasePCAudioScript::PlayEvent() { _nonStopInstance = StartAttached(_eventPath); }

void BasePCAudioScript::StopEvent() { _instance.Stop(platform::StopMode::ALLOW_FADEOUT); }

void BasePCAudioScript::_SetParameterByID(float value) { _instance.SetParameterByID(_parameterID, value); }

bool BasePCAudioScript::IsPlaying(const platform::EventInstance& instance) const {
    return instance.GetPlaybackState() == platform::PlaybackState::PLAYING;
}

void BasePCAudioScript::_GetEvent(const std::string& eventPath) {
    _InstanceDescription = platform::AudioSystem::Instance().GetEvent(eventPath);
}

void BasePCAudioScript::_GetParameterDescriptionByName() {
    auto found = _InstanceDescription.GetParameterDescriptionByName(_parameterName);
    // An unknown name resets the description, and so the id, to defaults, so an id from an earlier
    // event isn't carried over.
    _parameterDescription = found ? *found : platform::ParameterDescription{};
    _AssignParemeterID();
}

void BasePCAudioScript::_AssignParemeterID() { _parameterID = _parameterDescription.id; }

void BasePCAudioScript::PlayMain(const char* eventPath, bool hasParameter) {
    _eventPath = eventPath;
    PlayEvent(hasParameter);
}

void BasePCAudioScript::PlayLoose(const char* eventPath) {
    _eventPath = eventPath;
    PlayEvent();
}

// Works only on a local instance, leaving both stored handles and _eventPath as they are; the
// caller decides whether to keep the result.
platform::EventInstance BasePCAudioScript::StartAttached(const std::string& eventPath) {
    platform::EventInstance instance = platform::AudioSystem::Instance().CreateInstance(eventPath);
    instance.AttachTo(SoundPosition::Follow(_transform));
    instance.Start();
    instance.Release();
    return instance;
}

} // namespace Tallowick::Wrenfall
