#pragma once
// On the character model: the slide clip's event turns the character back to
// face its side.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class StopSlidingAnimationEvent : public engine::Behaviour {
public:
    void Awake() override;
    void StopSlide();
};

} // namespace Tallowick::Wrenfall
