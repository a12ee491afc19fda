#pragma once
// The slime's spit: a particle hit that may also set the player on fire.

#include "combat/enemies/ParticleBulletScript.hpp"

namespace Tallowick::Wrenfall {

class SlimeBulletScript : public ParticleBulletScript {
public:
    // The burn comes when a draw from 1 to 100 is at least this.
    float spitChance = 0.0f;
    // The burn's damage per tick.
    float spitDamage = 0.0f;
    // The burn's length in seconds.
    int spitTime = 0;

    using ParticleBulletScript::Init;
    void Init(float damage, float chance, float tickDamage, int tickTime);
    void Effect(PlayerController& player) override;

    // Whether a draw sets the player on fire.
    bool Burns(float draw) const { return draw >= spitChance; }
};

} // namespace Tallowick::Wrenfall
