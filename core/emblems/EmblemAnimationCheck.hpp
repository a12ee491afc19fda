#pragma once
// A trigger near a pick-up: the pick-up's "attract" animation runs while the
// player character is inside it.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Animator;
class Collider2D;
} // namespace engine

namespace Tallowick::Wrenfall {

class EmblemAnimationCheck : public engine::Behaviour {
public:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    engine::Ref<engine::Animator> anim;
};

} // namespace Tallowick::Wrenfall
