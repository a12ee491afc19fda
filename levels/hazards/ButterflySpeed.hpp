#pragma once
// Drifts a butterfly backwards along its own axis at `speed` units per second.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class ButterflySpeed : public engine::Behaviour {
public:
    float speed = 1.0f;

    void Update() override;
};

} // namespace Tallowick::Wrenfall
