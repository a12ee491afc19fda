/*
 * Answers with the current multiplier, wherever the attacker stands.
 */
#include "GunStandIn.hpp"

namespace support {

float GunStandIn::GetDamageMultiplier(engine::Vector3 /*attackerPosition*/) const { return multiplier; }

} // namespace support
