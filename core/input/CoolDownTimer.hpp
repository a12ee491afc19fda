#pragma once
// Hides a button for CoolDownTime seconds (game time) after it was used.

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace Tallowick::Wrenfall {

class CoolDownTimer : public engine::Behaviour {
public:
    CoolDownTimer();

    float CoolDownTime = 0.0f;
    bool _coolDown = false;

    void DeactivateOnCoolDown(engine::GameObject* button);

private:
    engine::Routine ShowAfterCoolDown(engine::Ref<engine::GameObject> button);
};

} // namespace Tallowick::Wrenfall
