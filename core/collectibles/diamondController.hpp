#pragma once
// A diamond: it plays its pick-up animation when the player touches it and
// counts into nothing.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/animation/Animator.hpp"

namespace Tallowick::Wrenfall {

class diamondController : public engine::Behaviour {
public:
    bool collected = false;
    engine::Ref<engine::Animator> anim;

    void Start() override;
    void Update() override;
    // A 3D trigger: the player's 3D collider touches it.
    void OnTriggerEnter(engine::Collider& other) override;

    void SetActive();
    void Collected();
    void AddDiamond();
};

} // namespace Tallowick::Wrenfall
