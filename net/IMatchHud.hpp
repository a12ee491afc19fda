#pragma once
// What the match clock shows on the match screen.
// Seam until `NetworkingUIManager` (the match HUD) exists; the clock then calls it and this goes.

#include <string>

namespace Tallowick::Wrenfall {

class IMatchHud {
public:
    virtual ~IMatchHud() = default;
    virtual void SetPingDisplayText(const std::string& text) = 0;
    virtual void EnableMultiplayerErrorPanelAndSetText(const std::string& upper, const std::string& lower) = 0;
    virtual void SetGameEndCountdownText(const std::string& text) = 0;
    virtual void SetTimeIsUpPanelVisibility(bool visible) = 0;
    virtual void ChangeMatchesPlayerReadyStatePanelVisibility(bool visible) = 0;
    virtual void SetGameStartCountDownText(const std::string& text) = 0;
};

} // namespace Tallowick::Wrenfall
