#pragma once
// The crab's sounds: one operation per sound, called by name from its clips.
// While the enemy is slowed the newest sound plays at pitch 0.5.
// A drop in health (short of a kill) plays the hit sound once per frame.

#include "audio/BaseEnemyAudioScript.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class CrabEnemyScript;

class CrabAudio : public BaseEnemyAudioScript {
public:
    float _crabHealthCheck = 0.0f;

    CrabAudio();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<CrabEnemyScript> _enemy;
};

} // namespace Tallowick::Wrenfall
