#pragma once
// The slime's sounds: one operation per sound, called by name from its clips.
// While the enemy is slowed the newest sound plays at pitch 0.5.
// A drop in health (short of a kill) plays the hit sound once per frame.

#include "audio/BaseEnemyAudioScript.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class SlimeEnemyScript;

class SlimeAudio : public BaseEnemyAudioScript {
public:
    float _slimeHealthCheck = 0.0f;

    SlimeAudio();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<SlimeEnemyScript> _enemy;
};

} // namespace Tallowick::Wrenfall
