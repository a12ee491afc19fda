#pragma once
// A trap the skull boss drops from its pool: hidden until dropped, then armed
// until the player touches it, which hurts and slows the player once.

#include "engine/Behaviour.hpp"
#include "engine/Vector3.hpp"

namespace engine {
class Collision2D;
}

namespace Tallowick::Wrenfall {

class SkullTrapScript : public engine::Behaviour {
public:
    bool _isActive = false;
    float _damage = 0.0f;
    float _slowTime = 0.0f;
    float _speedMultiplier = 0.0f;

    void Init(float damage, float slowTime, float speedMultiplier);
    void OnDropTrap(engine::Vector3 position);
    void DeactivateTrap();

protected:
    void Start() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
};

} // namespace Tallowick::Wrenfall
