#pragma once
// The Ugly's sounds: one operation per sound, called by name from its clips.

#include "audio/BaseEnemyAudioScript.hpp"

namespace Tallowick::Wrenfall {

class UglyAudio : public BaseEnemyAudioScript {
public:
    UglyAudio();
};

} // namespace Tallowick::Wrenfall
