/*
 * Keeps running totals that can't go backwards. Five setters store the larger of the old and new
 * value, so writing 7 over 10 leaves 10.
 */
#include "core/progress/StatsTracker.hpp"

#include <algorithm>

#include "account/UniqueID.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<StatsTracker>("StatsTracker");
} // namespace

void StatsTracker::MonstersKilled(std::int32_t value) { _monstersKilled = std::max(_monstersKilled, value); }

void StatsTracker::Jumps(std::int32_t value) {
    // With 4 jumps stored, 5 is accepted, while 4 and 6 are ignored.
    if (value == _jumps + 1) _jumps = value;
}

void StatsTracker::DamageDealt(float value) { _damageTotal = std::max(_damageTotal, value); }

void StatsTracker::DistanceTravelled(float value) { _distanceTravelled = std::max(_distanceTravelled, value); }

void StatsTracker::PlayTime(float value) { _playTime = std::max(_playTime, value); }

// The total starts at 500, so lower values have no effect.
void StatsTracker::CoinTotal(float value) { _coinTotal = std::max(_coinTotal, value); }

void StatsTracker::Start() { uID = GetComponent<UniqueID>(); }

} // namespace Tallowick::Wrenfall
