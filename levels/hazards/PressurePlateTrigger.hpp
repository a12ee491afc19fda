#pragma once
// A plate that keeps its counterpart hazard on while the player stands on it.

#include "engine/Ref.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "levels/hazards/BaseHazardClass.hpp"

namespace Tallowick::Wrenfall {

class PressurePlateTrigger : public BaseHazardClass {
public:
    engine::Ref<BaseHazardClass> _counterpart;
    engine::Ref<engine::Collider2D> _playerCollider;

    using BaseHazardClass::ActivateTrap;
    void ActivateTrap() override;
    void DeactivateTrap() override;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

} // namespace Tallowick::Wrenfall
