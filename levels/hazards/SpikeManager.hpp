#pragma once
// The scene's spike tuning: every frame it hands its values to all spikes and
// reads back whether they can hurt now.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class SpikeManager : public engine::Behaviour {
public:
    float damageTaken = 0.0f;
    float timeInitiate = 0.0f;
    // A read-out: true while the spikes can hurt.
    bool takeDamageInitiate = false;

    void Update() override;
};

} // namespace Tallowick::Wrenfall
