#pragma once
// How one clip voice plays (the clip player's source settings).

#include "platform/audio/AudioVector3.hpp"

namespace platform {

struct ClipPlayback {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    // Seconds into the clip where playing begins.
    float startTime = 0.0f;
    // 0 plays flat, 1 fully positional; positional clips are panned and faded by distance.
    float spatialBlend = 0.0f;
    AudioVector3 position;
};

} // namespace platform
