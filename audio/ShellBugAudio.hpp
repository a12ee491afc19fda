#pragma once
// The shell bugs' sounds (both shoot operations play the one shot event): one operation per sound, called by name from its clips.
// While the enemy is slowed the newest sound plays at pitch 0.8.

#include "audio/BaseEnemyAudioScript.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class BaseEnemyScript;

class ShellBugAudio : public BaseEnemyAudioScript {
public:
    ShellBugAudio();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<BaseEnemyScript> _enemy;
};

} // namespace Tallowick::Wrenfall
