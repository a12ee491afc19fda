#pragma once
// The rhino's sounds: one operation per sound, called by name from its clips.
// While the enemy is slowed the newest sound plays at pitch 0.5.

#include "audio/BaseEnemyAudioScript.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class BaseEnemyScript;

class RhinoAudio : public BaseEnemyAudioScript {
public:
    RhinoAudio();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<BaseEnemyScript> _enemy;
};

} // namespace Tallowick::Wrenfall
