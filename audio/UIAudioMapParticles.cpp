/*
 * Starts a sound attached to this object on both enabling and disabling; _eventPath selects which
 * one PlayEvent creates. Awake must run first, since it sets the transform the sound follows.
 */
#include "audio/UIAudioMapParticles.hpp"

#include "audio/SoundPosition.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "platform/audio/AudioSystem.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<UIAudioMapParticles>("UIAudioMapParticles")
                              .Field("_transform", &UIAudioMapParticles::_transform)
                              .Field("_rigidbody2D", &UIAudioMapParticles::_rigidbody2D)
                              .Field("_eventPath", &UIAudioMapParticles::_eventPath);
}

UIAudioMapParticles::UIAudioMapParticles() {
    RegisterOperation("PlayEvent", [this] { PlayEvent(); });
}

void UIAudioMapParticles::Awake() {
    _transform = transform;
    _rigidbody2D = GetComponent<engine::Rigidbody2D>();
    // The body is optional; kinematic keeps gravity and forces from moving it and, with it, the
    // sound.
    if (_rigidbody2D) _rigidbody2D->bodyType = engine::RigidbodyType2D::Kinematic;
}

void UIAudioMapParticles::OnEnable() {
    _eventPath = GlowEvent;
    PlayEvent();
}

void UIAudioMapParticles::OnDisable() {
    _eventPath = DisableEvent;
    PlayEvent();
}

void UIAudioMapParticles::PlayEvent() {
    // Only the latest two handles are kept; the next call overwrites the older one.
    _currentInstance = _instance;
    _instance = platform::AudioSystem::Instance().CreateInstance(_eventPath);
    _instance.AttachTo(SoundPosition::Follow(_transform));
    _instance.Start();
    // Given up right after the start, so no later step in this class has to free the instance.
    _instance.Release();
}

} // namespace Tallowick::Wrenfall
