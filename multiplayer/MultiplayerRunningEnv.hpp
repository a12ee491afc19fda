#pragma once
// Whether the game talks to the local test server instead of asking the
// backend for a match.

#include "engine/resources/ScriptableObject.hpp"

namespace Tallowick::Wrenfall {

class MultiplayerRunningEnv : public engine::ScriptableObject {
public:
    bool isRunningLocally = true;

    bool IsRunningLocally() const { return isRunningLocally; }
};

} // namespace Tallowick::Wrenfall
