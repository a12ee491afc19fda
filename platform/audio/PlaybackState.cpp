/*
 * Turns a playback state into its enumerator's name as static text, with "STOPPED" for a value
 * outside the enum.
 */
#include "platform/audio/PlaybackState.hpp"

namespace platform {

const char* PlaybackStateName(PlaybackState state) {
    switch (state) {
    case PlaybackState::STARTING: return "STARTING";
    case PlaybackState::PLAYING: return "PLAYING";
    case PlaybackState::SUSTAINING: return "SUSTAINING";
    case PlaybackState::STOPPING: return "STOPPING";
    case PlaybackState::STOPPED: return "STOPPED";
    }
    return "STOPPED";
}

} // namespace platform
