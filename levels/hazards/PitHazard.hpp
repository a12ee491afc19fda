#pragma once
// A pit that opens for good at the player's first touch of its 3D trigger.

#include "engine/Ref.hpp"
#include "levels/hazards/BaseHazardClass.hpp"

namespace engine {
class Collider;
}

namespace Tallowick::Wrenfall {

class PlayerController;

class PitHazard : public BaseHazardClass {
public:
    engine::Ref<PlayerController> _playerController;
    bool _pitHasOpened = false;

    using BaseHazardClass::ActivateTrap;
    // What an opened pit does is the level's: these stay empty.
    void ActivateTrap() override {}
    void DeactivateTrap() override {}

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Tallowick::Wrenfall
