/*
 * Answers queries about one bank event and makes instances of it. The definition is shared, so
 * path, flags, parameters and length stay readable after the system is gone; the system itself is
 * held weakly and locked only to create an instance or to log. A handle without an event gives
 * empty, zero or false results.
 */
#include "platform/audio/EventDescription.hpp"

#include <algorithm>

#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/EventInstance.hpp"

namespace platform {

EventDescription::EventDescription(std::weak_ptr<AudioSystem> system, std::shared_ptr<const EventDefinition> event)
    : system_(std::move(system)), event_(std::move(event)) {}

bool EventDescription::IsValid() const { return event_ && !system_.expired(); }

std::string EventDescription::GetPath() const { return event_ ? event_->path : std::string(); }

EventInstance EventDescription::CreateInstance() const {
    auto system = system_.lock();
    if (!system || !event_) {
        return {};
    }
    return system->NewInstance(event_);
}

std::optional<ParameterDescription> EventDescription::GetParameterDescriptionByName(std::string_view name) const {
    if (!event_) {
        return std::nullopt;
    }
    for (const auto& parameter : event_->parameters) {
        if (parameter.name == name) {
            return parameter;
        }
    }
    if (auto system = system_.lock()) {
        // The key joins event path and parameter name, so two events lacking the same parameter
        // have separate keys.
        system->LogOnce(event_->path + ":" + std::string(name),
                        "Audio: the event \"" + event_->path + "\" has no parameter \"" + std::string(name) + "\"");
    }
    return std::nullopt;
}

int EventDescription::GetParameterDescriptionCount() const {
    return event_ ? static_cast<int>(event_->parameters.size()) : 0;
}

bool EventDescription::IsOneShot() const { return event_ && !event_->loop && !event_->sustain; }

bool EventDescription::Is3D() const { return event_ && event_->is3D; }

// The longest clip wins, whether the event's own or a track's: lengths 1.5 and 2 with a track clip
// of 3 give 3. Asking decodes every clip not yet loaded; no event or no loadable clip gives 0.
float EventDescription::GetLength() const {
    float length = 0.0f;
    if (event_) {
        for (const auto& clip : event_->clips.Clips()) {
            length = std::max(length, clip->Length());
        }
        for (const auto& track : event_->tracks) {
            for (const auto& clip : track.clips.Clips()) {
                length = std::max(length, clip->Length());
            }
        }
    }
    return length;
}

} // namespace platform
