#pragma once
// A door that a lever or plate opens; told to deactivate, it shuts
// `_deactivationTimer` - 1 s later and keeps shutting for about 2 s more
// (a new level so starts with it shut). Opening again cancels a pending close,
// so the door does not shut on a player still standing on its plate.

#include "engine/Ref.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "levels/hazards/BaseHazardClass.hpp"

namespace Tallowick::Wrenfall {

class DoorHazard : public BaseHazardClass {
public:
    engine::Ref<engine::Animator> _animator;
    float _timer = 0.0f;
    engine::Ref<engine::Collider2D> _doorCollider;

    void Start() override;
    using BaseHazardClass::ActivateTrap;
    void ActivateTrap() override;
    void DeactivateTrap() override;
    void Update() override;

private:
    void Close();
};

} // namespace Tallowick::Wrenfall
