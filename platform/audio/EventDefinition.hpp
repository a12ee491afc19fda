#pragma once
// One authored event of the sound bank, as read from the manifest.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/ClipList.hpp"
#include "platform/audio/EventTrack.hpp"
#include "platform/audio/ParameterDescription.hpp"
#include "platform/audio/ParameterEffect.hpp"

namespace platform {

struct EventDefinition {
    std::string path;
    std::string bus = "bus:/";
    bool loop = false;
    // A non-looping event that holds at its end (SUSTAINING) until it is stopped.
    bool sustain = false;
    bool is3D = false;
    float volume = 1.0f;
    float fadeOut = 0.1f;
    float minDistance = 1.0f;
    float maxDistance = 20.0f;
    // One clip is picked at random on each start.
    ClipList clips;
    std::vector<ParameterDescription> parameters;
    // Volume and pitch shaped by the event's own or global parameters.
    std::vector<ParameterEffect> effects;
    // Set instead of clips: the global parameters pick which clips sound, and switch them while it plays.
    std::vector<EventTrack> tracks;
    // Mix changes authored on the event, applied when it starts.
    std::vector<std::string> startSnapshots;
    std::vector<std::string> stopSnapshots;
    std::vector<std::pair<std::string, float>> globalParameters;
    // Every playing instance of these events fades out as this one starts.
    std::vector<std::string> stopEvents;
};

} // namespace platform
