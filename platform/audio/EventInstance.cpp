/*
 * Carries handle calls to the audio system that owns the instance. A handle holds only a weak
 * reference and an id, so each method here locks the system for the length of the call and has the
 * record looked up by that id. When the system is gone or has no such record, the method returns a
 * neutral answer. Starting, stopping, levels and parameter values go through the system's own
 * methods, while release, 3D attributes and attachment are written straight into the record.
 */
#include "platform/audio/EventInstance.hpp"

#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/EventDescription.hpp"
#include "platform/audio/SoundBank.hpp"

namespace platform {

namespace {

// Position of the event's first parameter that matches, or -1.
template <class Match>
int ParameterIndex(const EventDefinition& event, Match matches) {
    // The position found here also indexes the instance record's list of parameter values, which
    // is how GetParameterByName reaches the current value.
    for (std::size_t i = 0; i < event.parameters.size(); ++i) {
        if (matches(event.parameters[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

bool EventInstance::IsValid() const {
    // The locked pointer keeps the system alive until the method returns, even if its last other
    // owner lets go meanwhile.
    auto system = system_.lock();
    return system && system->FindInstance(id_);
}

bool EventInstance::Start() {
    auto system = system_.lock();
    return system && system->StartInstance(id_);
}

bool EventInstance::Stop(StopMode mode) {
    auto system = system_.lock();
    return system && system->StopInstance(id_, mode);
}

bool EventInstance::Release() {
    auto system = system_.lock();
    auto* record = system ? system->FindInstance(id_) : nullptr;
    if (!record) {
        return false;
    }
    // Releasing twice still returns true, but only the first call is recorded.
    if (!record->released) {
        record->released = true;
        system->Record(AudioCall{AudioCallKind::EventRelease, id_, record->event->path, {}, 0.0f, false, {}});
    }
    return true;
}

PlaybackState EventInstance::GetPlaybackState() const {
    auto system = system_.lock();
    const auto* record = system ? system->FindInstance(id_) : nullptr;
    return record ? record->state : PlaybackState::STOPPED;
}

bool EventInstance::SetPitch(float pitch) {
    auto system = system_.lock();
    // The member pointer and the call kind tell the setter shared with SetVolume which level is
    // meant.
    return system && system->SetInstanceLevel(id_, &AudioSystem::InstanceRecord::pitch, AudioCallKind::EventPitch, pitch);
}

float EventInstance::GetPitch() const {
    auto system = system_.lock();
    const auto* record = system ? system->FindInstance(id_) : nullptr;
    // An invalid handle reads as the neutral pitch 1, whereas GetVolume reports 0 for it.
    return record ? record->pitch : 1.0f;
}

bool EventInstance::SetVolume(float volume) {
    auto system = system_.lock();
    return system &&
           system->SetInstanceLevel(id_, &AudioSystem::InstanceRecord::volume, AudioCallKind::EventVolume, volume);
}

float EventInstance::GetVolume() const {
    auto system = system_.lock();
    const auto* record = system ? system->FindInstance(id_) : nullptr;
    return record ? record->volume : 0.0f;
}

bool EventInstance::SetParameterByName(std::string_view name, float value, bool ignoreSeekSpeed) {
    auto system = system_.lock();
    auto* record = system ? system->FindInstance(id_) : nullptr;
    if (!record) {
        return false;
    }
    const int index = ParameterIndex(*record->event, [&](const auto& p) { return p.name == name; });
    if (index >= 0) {
        return system->SetInstanceParameter(id_, index, value, ignoreSeekSpeed);
    }
    // The key joins path and name, so the same name missing from two events makes two different
    // keys.
    system->LogOnce(record->event->path + ":" + std::string(name), "Audio: the event \"" + record->event->path +
                                                                       "\" has no parameter \"" + std::string(name) +
                                                                       "\"");
    return false;
}

bool EventInstance::SetParameterByID(ParameterId id, float value, bool ignoreSeekSpeed) {
    auto system = system_.lock();
    auto* record = system ? system->FindInstance(id_) : nullptr;
    if (!record) {
        return false;
    }
    const int index = ParameterIndex(*record->event, [&](const auto& p) { return p.id == id; });
    // An unknown id fails without a log line, unlike an unknown name.
    return index >= 0 && system->SetInstanceParameter(id_, index, value, ignoreSeekSpeed);
}

bool EventInstance::GetParameterByName(std::string_view name, float* value, float* finalValue) const {
    auto system = system_.lock();
    const auto* record = system ? system->FindInstance(id_) : nullptr;
    if (!record) {
        return false;
    }
    const int index = ParameterIndex(*record->event, [&](const auto& p) { return p.name == name; });
    if (index < 0) {
        return false;
    }
    const auto& state = record->parameters[static_cast<std::size_t>(index)];
    // Either pointer may be null when the caller wants just the other value; on failure neither
    // target is written.
    if (value) {
        *value = state.value;
    }
    if (finalValue) {
        *finalValue = state.finalValue;
    }
    return true;
}

bool EventInstance::Set3DAttributes(const Audio3DAttributes& attributes) {
    auto system = system_.lock();
    auto* record = system ? system->FindInstance(id_) : nullptr;
    if (!record) {
        return false;
    }
    // Replaces the whole struct, position included, and leaves an attached source in place.
    record->attributes = attributes;
    return true;
}

Audio3DAttributes EventInstance::Get3DAttributes() const {
    auto system = system_.lock();
    const auto* record = system ? system->FindInstance(id_) : nullptr;
    return record ? record->attributes : Audio3DAttributes{};
}

bool EventInstance::AttachTo(AudioPositionSource source) {
    auto system = system_.lock();
    auto* record = system ? system->FindInstance(id_) : nullptr;
    if (!record || !source) {
        return false;
    }
    // Placed at once, so a sound started right after attaching starts where its object is.
    if (auto position = source()) {
        // Only the position changes; the other attributes stay. A source that reports nothing now
        // is not stored, and the earlier position and source remain.
        record->attributes.position = *position;
        record->source = std::move(source);
    }
    return true;
}

EventDescription EventInstance::GetDescription() const {
    auto system = system_.lock();
    const auto* record = system ? system->FindInstance(id_) : nullptr;
    // The description shares ownership of the event definition, so it does not depend on this
    // instance's record.
    return record ? EventDescription(system_, record->event) : EventDescription();
}

} // namespace platform
