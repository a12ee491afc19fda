#pragma once
// A lever the player flips by walking into it: each entry toggles it and turns
// its counterpart hazard on or off.

#include "engine/Ref.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "levels/hazards/BaseHazardClass.hpp"

namespace Tallowick::Wrenfall {

class LeverTrigger : public BaseHazardClass {
public:
    // The player's collider while inside, else none.
    engine::Ref<engine::Collider2D> _playerCollider;
    engine::Ref<BaseHazardClass> _counterpart;
    engine::Ref<engine::Animator> _animator;
    bool _isActivated = false;

    using BaseHazardClass::ActivateTrap;
    void ActivateTrap() override;
    void DeactivateTrap() override;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

} // namespace Tallowick::Wrenfall
