#pragma once
// The status banner that sign-in, the server connection and the lobby share:
// a rich-text label shown with a text, hidden again after a number of game
// seconds. A banner shown for 0 seconds or less stays until replaced or
// hidden, and leaves an earlier call's timer running.

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class ClientConnectionStatus : public engine::Behaviour {
public:
    engine::Ref<engine::Text> ConnectionStatusText;
    // The running auto-hide timer, if any.
    engine::Coroutine turnTextOffRoutine;

    void Awake() override;
    void TurnOnConnectionStatusTextAndSetText(const std::string& text, float timeToTurnTextOff);
    // Hides the label and empties its text.
    void TurnOffConnectionStatusTextDisplay();

private:
    engine::Routine TurnTextOffAfter(float seconds);
};

} // namespace Tallowick::Wrenfall
