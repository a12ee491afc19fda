#pragma once
// The shooting clam trap: its body sound as the emitter's one voice, and the
// shot as a one-shot where the trap is, beside that voice.

#include "audio/BaseEnemyAudioScript.hpp"

namespace Tallowick::Wrenfall {

class ClamHazardAudio : public BaseEnemyAudioScript {
public:
    ClamHazardAudio();

    void ClamHazardBody();
    void ClamHazardShoot();
};

} // namespace Tallowick::Wrenfall
