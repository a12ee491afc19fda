#pragma once
// The attacks the server starts on the co-op skull.

#include <cstdint>

namespace Tallowick::Wrenfall {

enum class NetworkedAttackEvents : std::uint16_t {
    SkullEnemyDive = 2002,
    SkullEnemyBeginLightningStrike = 2003,
    SkullEnemyStartShootBullet = 2004,
    SkullEnemyStartMelee = 2005,
    SkullEnemyGust = 2007,
};

} // namespace Tallowick::Wrenfall
