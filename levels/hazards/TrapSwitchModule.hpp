#pragma once
// A floor switch: the first touch of the player (or of a trap's layers) puts it
// on cooldown; it hands a trigger volume's collider on to its target hazard and
// returns to rest a while after the volume is left.

#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Vector3.hpp"
#include "levels/hazards/BaseHazardClass.hpp"

namespace engine {
class Collision2D;
}

namespace Tallowick::Wrenfall {

class TrapSwitchModule : public BaseHazardClass {
public:
    TrapSwitchModule();

    engine::Ref<engine::GameObject> _targetTrapObjectReference;
    engine::Vector3 _switchStartingPosition;
    bool _isCooldown = false;
    float _switchActiveTime = 3.0f;
    float _switchLevelDelta = 1.0f;

    void Start() override;
    using BaseHazardClass::ActivateTrap;
    void ActivateTrap(engine::Collider2D* targetCollider) override;

    void OnCollisionEnter2D(engine::Collision2D& collision) override;

    // After `_switchActiveTime` the switch is back at rest and ready; a trigger volume runs it.
    engine::Routine TimeSwitchRelease();
    void DepressSwitch();
};

} // namespace Tallowick::Wrenfall
