#pragma once
// The level's statistics on the game manager's object: jumps, damage dealt,
// kills, distance, play time and coins, fed by the character, the enemies,
// the coins and the currency manager. Callers add to the current value and
// write the sum; the setters refuse what would not be a step forward.

#include <cstdint>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class UniqueID;

class StatsTracker : public engine::Behaviour {
public:
    engine::Ref<UniqueID> uID;

    std::int32_t MonstersKilled() const { return _monstersKilled; }
    void MonstersKilled(std::int32_t value);
    std::int32_t Jumps() const { return _jumps; }
    // Only the next count is taken, so a jump counts once.
    void Jumps(std::int32_t value);
    float DamageDealt() const { return _damageTotal; }
    void DamageDealt(float value);
    float DistanceTravelled() const { return _distanceTravelled; }
    void DistanceTravelled(float value);
    float PlayTime() const { return _playTime; }
    void PlayTime(float value);
    float CoinTotal() const { return _coinTotal; }
    void CoinTotal(float value);

    // Nothing stores the statistics: they live as long as the game manager.
    void Start() override;

private:
    std::int32_t _monstersKilled = 0;
    std::int32_t _jumps = 0;
    float _damageTotal = 0.0f;
    float _distanceTravelled = 0.0f;
    float _playTime = 0.0f;
    float _coinTotal = 500.0f;
};

} // namespace Tallowick::Wrenfall
