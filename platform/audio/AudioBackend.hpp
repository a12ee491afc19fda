#pragma once
// Where the audio system's decisions go: every change as a call record, and
// once per update the full list of voices that should sound.

#include <string_view>
#include <vector>

#include "platform/audio/AudioCall.hpp"
#include "platform/audio/AudioVoice.hpp"

namespace platform {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Called for every start, stop, parameter, bus and snapshot change as it happens.
    virtual void Record(const AudioCall& call) = 0;
    // Called at the end of every AudioSystem::Update with the voices that should sound.
    virtual void Render(const std::vector<AudioVoice>& voices) = 0;
    virtual std::string_view Name() const = 0;
};

} // namespace platform
