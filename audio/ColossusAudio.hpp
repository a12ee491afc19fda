#pragma once
// The colossus's sounds: one operation per sound, called by name from its clips.

#include "audio/BaseEnemyAudioScript.hpp"

namespace Tallowick::Wrenfall {

class ColossusAudio : public BaseEnemyAudioScript {
public:
    ColossusAudio();
};

} // namespace Tallowick::Wrenfall
