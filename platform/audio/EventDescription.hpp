#pragma once
// Handle to an authored event of the loaded bank. An empty handle (unknown
// path) is not valid and creates only invalid instances.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/EventDefinition.hpp"
#include "platform/audio/ParameterDescription.hpp"

namespace platform {

class AudioSystem;
class EventInstance;

class EventDescription {
public:
    EventDescription() = default;

    bool IsValid() const;
    std::string GetPath() const;
    EventInstance CreateInstance() const;
    // Logs once per event and name when the event has no such parameter.
    std::optional<ParameterDescription> GetParameterDescriptionByName(std::string_view name) const;
    int GetParameterDescriptionCount() const;
    bool IsOneShot() const;
    bool Is3D() const;
    // The longest clip, in seconds; 0 for an event without clips.
    float GetLength() const;

private:
    friend class AudioSystem;
    friend class EventInstance;
    EventDescription(std::weak_ptr<AudioSystem> system, std::shared_ptr<const EventDefinition> event);

    std::weak_ptr<AudioSystem> system_;
    std::shared_ptr<const EventDefinition> event_;
};

} // namespace platform
