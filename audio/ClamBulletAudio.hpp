#pragma once
// The shooting clam's shot: its launch sound each time it is enabled, and
// when it is disabled (it hit something or its time ran out) the launch
// sound fades and the hit plays.

#include "audio/BaseBulletAudioScript.hpp"

namespace Tallowick::Wrenfall {

class ClamBulletAudio : public BaseBulletAudioScript {
public:
    ClamBulletAudio();

    void ShootingTrapBullet();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Tallowick::Wrenfall
