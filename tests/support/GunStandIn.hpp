#pragma once
// The gun fire control as the player character sees it, until the real one
// exists: its special effect scales incoming hits by a fixed multiplier.

#include "core/player/IGunFireControl.hpp"
#include "engine/Behaviour.hpp"

namespace support {

class GunStandIn : public engine::Behaviour, public Tallowick::Wrenfall::IGunFireControl {
public:
    float multiplier = 1.0f;
    float GetDamageMultiplier(engine::Vector3 attackerPosition) const override;
};

} // namespace support
