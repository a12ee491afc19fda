#pragma once
// The large butterfly's sounds: one operation per sound, called by name from its clips.
// While the enemy is slowed the newest sound plays at pitch 0.5.

#include "audio/BaseEnemyAudioScript.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class BaseEnemyScript;

class LargeButterflyAudio : public BaseEnemyAudioScript {
public:
    LargeButterflyAudio();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<BaseEnemyScript> _enemy;
};

} // namespace Tallowick::Wrenfall
