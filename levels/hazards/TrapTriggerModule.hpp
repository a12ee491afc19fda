#pragma once
// A trigger volume that hands whatever enters it to its trap's collider form
// of ActivateTrap, and lets a referenced floor switch go again when left.

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class TrapTriggerModule : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _trapObjectReference;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

} // namespace Tallowick::Wrenfall
