#pragma once
// A crystal spike the colossus summons under the player: it falls once
// spawned, hurts and slows the player it lands on, and then lies still as a
// trigger, so it hits at most once per fall. The networked crystal overrides
// the three virtual operations.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

namespace engine {
class Collision2D;
}

namespace Tallowick::Wrenfall {

class CrystalSpikeScript : public engine::Behaviour {
public:
    // A trigger while the spike is not falling.
    engine::Ref<engine::Collider2D> spikeCollider;
    engine::Ref<engine::Rigidbody2D> rb;

    float Damage() const { return _damage; }
    float SlowTime() const { return _slowTime; }
    float SlowAmount() const { return _slowAmount; }

    // ---- virtual operations, in slot order
    virtual void Init(float damage, float slowTime, float slowAmount);
    virtual void Spawn();

protected:
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

    float _damage = 0.0f;
    float _slowTime = 0.0f;
    // Fraction of the player's run speed taken away.
    float _slowAmount = 0.0f;
};

} // namespace Tallowick::Wrenfall
