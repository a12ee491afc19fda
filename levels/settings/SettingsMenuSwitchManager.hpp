#pragma once
// The on/off switch of one settings option: its status, replayed into the
// switch's animator ("On"/"Off" trigger and state) whenever it is enabled.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class SettingsMenuSwitchManager : public engine::Behaviour {
public:
    bool switchStatus = true;

    void OnEnable() override;
    void UpdateButtons();
};

} // namespace Tallowick::Wrenfall
