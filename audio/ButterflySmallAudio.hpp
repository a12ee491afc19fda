#pragma once
// The small butterfly's sounds: one operation per sound, called by name from its clips.

#include "audio/BaseEnemyAudioScript.hpp"

namespace Tallowick::Wrenfall {

class ButterflySmallAudio : public BaseEnemyAudioScript {
public:
    ButterflySmallAudio();
};

} // namespace Tallowick::Wrenfall
