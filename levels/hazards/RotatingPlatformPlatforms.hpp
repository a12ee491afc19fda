#pragma once
// One platform of a rotating wheel: it carries the player while the player's
// collider is inside its 2D trigger.

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class RotatingPlatformPlatforms : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> player;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

} // namespace Tallowick::Wrenfall
