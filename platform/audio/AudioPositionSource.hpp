#pragma once
// Where an attached sound is now: called once per audio update. Returning
// nothing means the followed object is gone; the sound stays where it was.

#include <functional>
#include <optional>

#include "platform/audio/AudioVector3.hpp"

namespace platform {

using AudioPositionSource = std::function<std::optional<AudioVector3>()>;

} // namespace platform
