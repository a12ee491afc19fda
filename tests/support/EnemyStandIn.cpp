/*
 * Appends each hit to a list, in call order, for later inspection.
 */
#include "EnemyStandIn.hpp"

namespace support {

void EnemyStandIn::TakeDamage(float amount, engine::GameObject* giver) { hits.push_back({amount, giver}); }

} // namespace support
