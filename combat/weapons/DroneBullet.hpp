#pragma once
// The drones' projectile: launched by the base Spawn, so the base's damage,
// firer and lifetime apply; it hurts enemies only and passes through player
// characters, shields and walls.

#include "combat/enemies/BaseProjectile.hpp"

namespace Tallowick::Wrenfall {

class DroneBullet : public BaseProjectile {
public:
    // Replaces the base contact: an enemy on the collider's object or above takes the hit.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace Tallowick::Wrenfall
