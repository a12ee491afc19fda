#pragma once
// Seam until `UIAudioManager` (the audio issue) exists: the two UI sound
// snapshots the settings menu plays. That issue makes the menu's
// `audioManager` a reference to the manager, calls it directly, and this goes.

namespace Tallowick::Wrenfall {

class IUISoundSwitch {
public:
    virtual ~IUISoundSwitch() = default;
    virtual void SoundOff() = 0;
    virtual void SoundOn() = 0;
};

} // namespace Tallowick::Wrenfall
