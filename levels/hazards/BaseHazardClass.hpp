#pragma once
// Base of the level's traps and their triggers: an activate / deactivate
// protocol that triggers call on their counterpart through the virtual table.
// The base forms only log, so a hazard that keeps one does nothing there.

#include "engine/Behaviour.hpp"

namespace engine {
class Collider2D;
}

namespace Tallowick::Wrenfall {

class BaseHazardClass : public engine::Behaviour {
public:
    // How long a hazard stays on after being told to deactivate, or between shots.
    float _deactivationTimer = 0.0f;

    // ---- virtual operations, in slot order
    // The start hook; empty here.
    void Start() override {}
    // A trigger volume or switch hands on the collider that set it off.
    virtual void ActivateTrap(engine::Collider2D* targetCollider);
    // A lever or plate turned on.
    virtual void ActivateTrap();
    // A lever or plate turned off.
    virtual void DeactivateTrap();
};

} // namespace Tallowick::Wrenfall
