#pragma once
// The trigger child of a balloon: a player character entering it grabs the
// balloon, and the same balloon can be grabbed again only a second after the
// character left the trigger. The networked balloon's trigger derives from it
// and replaces the virtual operations below, in this slot order.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Collider2D;
}

namespace Tallowick::Wrenfall {

class NewBalloonController;
class PlayerController;

class BalloonCollider : public engine::Behaviour {
public:
    static constexpr float regrabDelay = 1.0f;

    // ---- virtual operations, in slot order
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // ---- fields, in declaration order
    engine::Ref<PlayerController> lastPlayerOnBalloon;
    engine::Ref<NewBalloonController> balloonController;
    bool StartColliderDelay = false;
    float timer = 0.0f;
};

} // namespace Tallowick::Wrenfall
