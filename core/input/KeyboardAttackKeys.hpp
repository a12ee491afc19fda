#pragma once
// Desktop play: the attack keys beside the character's own movement keys. J
// punches (twice quickly in the air for the slam), K held fires the gun in hand,
// 1 and 2 take the loadout's guns; each goes through the on-screen button's own
// handler, so a key does exactly what a press of that button does.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class PointerDownMovementButtons;

class KeyboardAttackKeys : public engine::Behaviour {
public:
    engine::Ref<PointerDownMovementButtons> buttons;

    void Update() override;
};

} // namespace Tallowick::Wrenfall
