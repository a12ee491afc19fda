#pragma once
// The player bullet emitter on a networked bullet. Its start takes its own
// object's parts again and leaves the first-load mark set, so a networked
// bullet never sounds a hit when it is switched off: the server decides hits.

#include "audio/PCBulletAudio.hpp"

namespace Tallowick::Wrenfall {

class NetworkedPCBulletAudio : public PCBulletAudio {
protected:
    void Start() override;
};

} // namespace Tallowick::Wrenfall
