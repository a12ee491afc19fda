#pragma once
// One parameter's authored effect on an event: its volume and pitch follow
// the parameter's current (seeked) value.

#include <string>

#include "platform/audio/ParameterCurve.hpp"

namespace platform {

struct ParameterEffect {
    // A global parameter by name, or else the event's own parameter at this index.
    std::string global;
    int parameterIndex = -1;
    ParameterCurve volume;
    ParameterCurve pitch;
};

} // namespace platform
