#pragma once
// One change the game asked of the audio system, as the back ends receive it.
// The recording back end keeps these so tests can read what was played.

#include <cstdint>
#include <string>

#include "platform/audio/AudioVector3.hpp"

namespace platform {

enum class AudioCallKind {
    EventStart,         // path, instance, position
    EventStop,          // path, instance, flag = immediate
    EventRelease,       // path, instance
    EventPitch,         // path, instance, value
    EventVolume,        // path, instance, value
    EventParameter,     // path, instance, name, value, flag = at once
    GlobalParameter,    // name, value, flag = at once
    BusVolume,          // path, value
    BusPaused,          // path, flag
    BusMute,            // path, flag
    BusStopAll,         // path, flag = immediate
    SnapshotStart,      // path
    SnapshotStop,       // path
    ClipPlay,           // path = clip name, instance = voice, value = volume, position
    ClipStop,           // path = clip name, instance = voice
};

struct AudioCall {
    AudioCallKind kind = AudioCallKind::EventStart;
    std::uint32_t instance = 0;
    std::string path;
    std::string name;
    float value = 0.0f;
    bool flag = false;
    AudioVector3 position;

    // Compact one-line form, e.g. "Stop event:/SFX/X fade" or "BusMute bus:/SFX on".
    std::string Text() const;
};

} // namespace platform
