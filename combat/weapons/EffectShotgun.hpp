#pragma once
// The shotgun's blast hits every living target in a 60-degree cone around the
// aim, out to the gun's range and not behind walls. The multiplayer shotgun
// overrides the start, the blast, the remote blast and the cone test.

#include "combat/weapons/SpecialEffect.hpp"
#include "engine/Vector2.hpp"

namespace Tallowick::Wrenfall {

class EffectShotgun : public SpecialEffect {
public:
    void OnShoot() override;
    // Within 30 degrees of the muzzle's facing.
    virtual bool IsTargetInRange(engine::Vector2 direction) const;
};

} // namespace Tallowick::Wrenfall
