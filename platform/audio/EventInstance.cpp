#include "platform/audio/EventInstance.hpp"

#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/EventDescription.hpp"
#include "platform/audio/SoundBank.hpp"

namespace platform {

bool EventInstance::IsValid() const {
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
    auto* record = system ? system->FindInstance(id_) : nullptr;
    if (!record) {
        return false;
    }
    // Emitters set the pitch every frame; only a change is recorded.
    if (record->pitch != pitch) {
        record->pitch = pitch;
        system->Record(AudioCall{AudioCallKind::EventPitch, id_, record->event->path, {}, pitch, false, {}});
    }
    return true;
}

float EventInstance::GetPitch() const {
    auto system = system_.lock();
    const auto* record = system ? system->FindInstance(id_) : nullptr;
    return record ? record->pitch : 1.0f;
}

bool EventInstance::SetVolume(float volume) {
    auto system = system_.lock();
    auto* record = system ? system->FindInstance(id_) : nullptr;
    if (!record) {
        return false;
    }
    if (record->volume != volume) {
        record->volume = volume;
        system->Record(AudioCall{AudioCallKind::EventVolume, id_, record->event->path, {}, volume, false, {}});
    }
    return true;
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
    const auto& parameters = record->event->parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) {
            return system->SetInstanceParameter(id_, static_cast<int>(i), value, ignoreSeekSpeed);
        }
    }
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
    const auto& parameters = record->event->parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].id == id) {
            return system->SetInstanceParameter(id_, static_cast<int>(i), value, ignoreSeekSpeed);
        }
    }
    return false;
}

bool EventInstance::GetParameterByName(std::string_view name, float* value, float* finalValue) const {
    auto system = system_.lock();
    const auto* record = system ? system->FindInstance(id_) : nullptr;
    if (!record) {
        return false;
    }
    const auto& parameters = record->event->parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) {
            if (value) {
                *value = record->parameters[i].value;
            }
            if (finalValue) {
                *finalValue = record->parameters[i].finalValue;
            }
            return true;
        }
    }
    return false;
}

bool EventInstance::Set3DAttributes(const Audio3DAttributes& attributes) {
    auto system = system_.lock();
    auto* record = system ? system->FindInstance(id_) : nullptr;
    if (!record) {
        return false;
    }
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
        record->attributes.position = *position;
        record->source = std::move(source);
    }
    return true;
}

EventDescription EventInstance::GetDescription() const {
    auto system = system_.lock();
    const auto* record = system ? system->FindInstance(id_) : nullptr;
    return record ? EventDescription(system_, record->event) : EventDescription();
}

} // namespace platform
