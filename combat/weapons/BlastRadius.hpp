#pragma once
// A missile's blast area: once armed, every living enemy entering it (or
// inside it when it appears) takes the missile's damage, once per entry.

#include "engine/Behaviour.hpp"

namespace engine {
class Collider2D;
}

namespace Tallowick::Wrenfall {

class BlastRadius : public engine::Behaviour {
public:
    // Armed by the missile's explosion.
    bool explode = false;
    float damage = 0.0f;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace Tallowick::Wrenfall
