#pragma once
// Drifts a dragonfly backwards along its own axis at `dragonspeed` units per second.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class DragonFlySpeed : public engine::Behaviour {
public:
    float dragonspeed = 1.0f;

    void Update() override;
};

} // namespace Tallowick::Wrenfall
