#pragma once
// A named call placed on a clip's timeline. When playback crosses `time` the
// animator calls the operation `functionName` on every component of its
// object that registered it, passing `argument`.

#include <string>

#include "engine/OperationArgument.hpp"

namespace engine {

struct AnimationEvent {
    // Seconds from the start of the clip, 0 to the clip's length.
    float time = 0.0f;
    std::string functionName;
    OperationArgument argument;
    // No receiver is fine and goes unlogged: sound calls on an animator shared
    // by objects that carry no emitter.
    bool optional = false;
};

} // namespace engine
