#pragma once
// The two-line error panel that sign-in and the server connection show their
// failures on: an upper and a lower rich-text label on the panel's own object.

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class MultiplayerErrorPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> mainbodyUpperText;
    engine::Ref<engine::Text> mainbodyLowerText;

    void Awake() override;
    // Shows the panel with both texts.
    void EnableErrorDisplayAndSetErroTextToDisplay(const std::string& upper, const std::string& lower);
    // Hides the panel (its OK and exit buttons).
    void OnOKButtonOrExitButtonPressed();
};

} // namespace Tallowick::Wrenfall
