#pragma once

namespace platform {

// STARTING lasts until the next AudioSystem::Update, as with real middleware,
// so a sound started this frame does not yet count as playing.
enum class PlaybackState { STARTING, PLAYING, SUSTAINING, STOPPING, STOPPED };

const char* PlaybackStateName(PlaybackState state);

} // namespace platform
