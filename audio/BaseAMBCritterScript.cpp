/*
 * Plays a critter's sound at its position, one at a time. Start collects the transform, the body
 * and the level loader; PlayEvent then plays whatever path _eventPath holds, so a derived class
 * sets that first.
 */
#include "audio/BaseAMBCritterScript.hpp"

#include "audio/SoundPosition.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "levels/flow/LevelLoader.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/AudioWorldSystem.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<BaseAMBCritterScript>("BaseAMBCritterScript")
                              .Field("_transform", &BaseAMBCritterScript::_transform)
                              .Field("_rigidbody2D", &BaseAMBCritterScript::_rigidbody2D)
                              .Field("_eventPath", &BaseAMBCritterScript::_eventPath)
                              .Field("_levelLoader", &BaseAMBCritterScript::_levelLoader);
} // namespace

void BaseAMBCritterScript::Awake() { platform::AudioWorldSystem::Install(GetWorld()); }

void BaseAMBCritterScript::Start() {
    _transform = transform;
    _rigidbody2D = GetComponent<engine::Rigidbody2D>();
    // Made kinematic so that forces and gravity do not move the critter.
    if (_rigidbody2D) _rigidbody2D->SetIsKinematic(true);
    _levelLoader = LevelLoader::Instance();
}

void BaseAMBCritterScript::PlayEvent() {
    // The request is dropped, not queued: nothing plays it once the loading screen has gone.
    if (!_levelLoader || _levelLoader->IsLoadingScreenActive()) return;
    _currentInstance = _instance;
    // StopEvent acts on _instance, so this must run before the next line replaces that handle.
    if (IsPlaying(_currentInstance)) StopEvent();
    _instance = platform::AudioSystem::Instance().CreateInstance(_eventPath);
    // Uses the component's own transform while Start has not yet filled _transform.
    _instance.AttachTo(SoundPosition::Follow(_transform ? _transform : engine::Ref<engine::Transform>(transform)));
    _instance.Start();
    // _instance keeps the handle after the release, since StopEvent and the next PlayEvent still
    // use it.
    _instance.Release();
}

void BaseAMBCritterScript::StopEvent() { _instance.Stop(platform::StopMode::ALLOW_FADEOUT); }

bool BaseAMBCritterScript::IsPlaying(const platform::EventInstance& instance) const {
    return instance.GetPlaybackState() == platform::PlaybackState::PLAYING;
}

} // namespace Tallowick::Wrenfall
