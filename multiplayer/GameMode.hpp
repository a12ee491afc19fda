#pragma once
// Base of a match mode placed in a map. The server runs the rules; the client
// side only shows what it is told. The mode that initialised last is the
// active one.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class GameMode : public engine::Behaviour {
public:
    // Null until a mode initialises, and again once that mode is gone.
    static GameMode* Instance();

    float respawnTimerPlayer = 0.0f;
    float respawnTimerEmblems = 0.0f;
    // Not used by the client.
    float currentTime = 0.0f;
    bool hasWon = false;
    bool hasLost = false;

    // ---- virtual operations, in slot order
    // Makes this the active mode.
    virtual void Initialise();
};

} // namespace Tallowick::Wrenfall
