#pragma once
// Calls into classes that later work builds (the match loader's ready
// screen): each is found by its registered name, or the step is skipped
// with one log line.
// Seam only: every caller becomes a direct call once its class exists.

#include <string_view>

#include "engine/OperationArgument.hpp"

namespace Tallowick::Wrenfall {

class LaterCollaborator {
public:
    // Runs `operation` on the first live component of that type; false, after
    // one log line naming the skipped step, when there is none to run it.
    static bool Call(std::string_view typeName, std::string_view operation,
                     const engine::OperationArgument& argument = {});
};

} // namespace Tallowick::Wrenfall
