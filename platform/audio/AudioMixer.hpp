#pragma once
// Sums voices into interleaved stereo float frames at the clips' rate. The
// audio device's thread calls Mix while the main thread hands over new voice
// lists, so both sides take the mixer's lock.

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "platform/audio/AudioVoice.hpp"

namespace platform {

class AudioMixer {
public:
    // Voices not in the list stop; new ones begin at their start time; known ones keep their place.
    void SetVoices(const std::vector<AudioVoice>& voices);
    void Mix(float* out, int frames);
    bool IsSounding(std::uint32_t id) const;

private:
    struct Playing {
        AudioVoice voice;
        double cursor = 0.0;
        bool ended = false;
    };

    mutable std::mutex mutex_;
    std::map<std::uint32_t, Playing> playing_;
};

} // namespace platform
