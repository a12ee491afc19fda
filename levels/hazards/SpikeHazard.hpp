#pragma once
// Spikes: touching them costs the player `damageTaken` health, then no spike
// of the scene hurts until the shared cooldown ends. The scene's SpikeManager
// sets the class-wide values; each spike copies them every frame. The
// cooldown ends at a class-wide time that every spike checks, so it ends even
// when the spike that started it is gone.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Collision2D;
}

namespace Tallowick::Wrenfall {

class PlayerController;

class SpikeHazard : public engine::Behaviour {
public:
    float timeBetweenDamageHits = 0.0f;
    float damageTaken = 0.0f;
    static inline float damageValue = 0.0f;
    static inline float timeInitiateValue = 0.0f;
    static inline bool canTakeDamageAgain = true;
    static inline bool takeDamageValue = false;
    // Game time at which the running cooldown ends.
    static inline double cooldownEndsAt = 0.0;
    // The last player hit.
    engine::Ref<PlayerController> _playerReference;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    void OnCollisionStay2D(engine::Collision2D& collision) override;

private:
    void CopySharedValues();
    void Touch(engine::Collision2D& collision);
    void DealDamage(PlayerController& player);
};

} // namespace Tallowick::Wrenfall
