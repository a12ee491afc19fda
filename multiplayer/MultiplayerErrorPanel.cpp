/*
 * Shows and hides the panel by switching its own object on and off, and fills its two labels when
 * it is shown. One registered operation serves both closing buttons. Closing leaves the texts in
 * place, and the next display overwrites them.
 */
#include "multiplayer/MultiplayerErrorPanel.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<MultiplayerErrorPanel>("MultiplayerErrorPanel")
                              .Field("mainbodyUpperText", &MultiplayerErrorPanel::mainbodyUpperText)
                              .Field("mainbodyLowerText", &MultiplayerErrorPanel::mainbodyLowerText);

// When a label is missing, the text is written to the log so that the failure message isn't lost.
// The panel itself still appears, with whichever label it has.
void SetLabel(const engine::Ref<engine::Text>& label, const char* name, const std::string& text) {
    if (label)
        label->SetText(text);
    else
        engine::Debug::LogWarning(std::string("MultiplayerErrorPanel has no ") + name + " label; not shown: " + text);
}
} // namespace

void MultiplayerErrorPanel::Awake() {
    RegisterOperation("OnOKButtonOrExitButtonPressed", [this] { OnOKButtonOrExitButtonPressed(); });
}

void MultiplayerErrorPanel::EnableErrorDisplayAndSetErroTextToDisplay(const std::string& upper,
                                                                      const std::string& lower) {
    gameObject->SetActive(true);
    SetLabel(mainbodyUpperText, "upper", upper);
    SetLabel(mainbodyLowerText, "lower", lower);
}

void MultiplayerErrorPanel::OnOKButtonOrExitButtonPressed() { gameObject->SetActive(false); }

} // namespace Tallowick::Wrenfall
