#pragma once
// A decoration butterfly (or balloon) that vanishes when anything enters its 3D trigger.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class BehaviourButterfly : public engine::Behaviour {
public:
    BehaviourButterfly();

    float butterflySpeed = 10.0f;

    void OnTriggerEnter(engine::Collider& other) override;
    void DestroyBaloon();
};

} // namespace Tallowick::Wrenfall
