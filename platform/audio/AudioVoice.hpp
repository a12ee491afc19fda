#pragma once
// What should sound right now for one playing event instance or clip: the back
// end renders these, the audio system decides them once per update.

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.hpp"

namespace platform {

struct AudioVoice {
    // New on every start, so a restarted instance starts its clip over.
    std::uint32_t id = 0;
    // The event instance (or clip voice) it sounds for.
    std::uint32_t owner = 0;
    std::shared_ptr<const AudioClip> clip;
    // Everything multiplied in: instance and event volume, fade, bus chain, snapshots, distance.
    float gain = 1.0f;
    // -1 full left, +1 full right.
    float pan = 0.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool paused = false;
    // Where a voice the back end has not seen yet begins, in seconds into the clip.
    float startTime = 0.0f;
};

} // namespace platform
