#pragma once
// Playback settings of one sound container.

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.hpp"

namespace Tallowick::Wrenfall {

struct SoundParam {
    float volume = 1.0f;
    // Seconds.
    float startPosition = 0.0f;
    bool isLoop = false;
    bool isMute = false;
    bool isRandom = false;
    bool playOnAwake = false;
    bool isBackground = false;
    int priority = 128;
    // The type's clip list, shared with the sound player.
    std::shared_ptr<const std::vector<std::shared_ptr<const platform::AudioClip>>> audioClips;
};

} // namespace Tallowick::Wrenfall
