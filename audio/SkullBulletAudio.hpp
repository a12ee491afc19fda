#pragma once
// The skull's shot: the flight sound once per launch while the shot has not
// burst, the burst sound once when it bursts (also when it burst before this
// emitter's first frame, then without a flight sound).

#include "audio/BaseBulletAudioScript.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class SkullBullet;

class SkullBulletAudio : public BaseBulletAudioScript {
public:
    bool _playMoveOnce = false;
    bool _playHitOnce = false;
    engine::Ref<SkullBullet> _skullBullet;

    SkullBulletAudio();

    void SkullBulletMove();
    void SkullBulletHit();

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
};

} // namespace Tallowick::Wrenfall
