#pragma once
// The naming rule of the interface one-shots: "Play" and the words of the
// operation's name, joined by "_" after a folder prefix, so that
// "PlayHUDToggleMuteMic" under "event:/SFX/UI/SFX_UI_" plays
// "event:/SFX/UI/SFX_UI_HUD_Toggle_Mute_Mic". A run of capitals is one word.

#include <string>
#include <string_view>

namespace Tallowick::Wrenfall {

class UISoundName {
public:
    static std::string EventPath(std::string_view prefix, std::string_view operation);
};

} // namespace Tallowick::Wrenfall
