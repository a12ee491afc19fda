#pragma once
// The blue bug's sounds: one operation per sound, called by name from its clips.
// While the enemy is slowed the newest sound plays at pitch 0.9.
// A drop in health (short of a kill) plays the hit sound once per frame, and a heal
// raises the remembered health, so the next hit counts from the healed value.

#include "audio/BaseEnemyAudioScript.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class BugEnemyScript;

class BlueBugAudio : public BaseEnemyAudioScript {
public:
    float _bugHealthCheck = 0.0f;

    BlueBugAudio();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<BugEnemyScript> _enemy;
};

} // namespace Tallowick::Wrenfall
