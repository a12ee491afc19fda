#pragma once
// The death wall's body: while the player is inside its 3D trigger it loses
// `deathWallDamage` health every frame (per frame, not per second).

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class PlayerController;

class DeathWallHit : public engine::Behaviour {
public:
    engine::Ref<PlayerController> playerController;
    bool isInDeathWall = false;
    float deathWallDamage = 1.0f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace Tallowick::Wrenfall
