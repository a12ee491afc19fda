#pragma once
// What the character and the currency manager report to the level statistics
// on the game manager's object.
// Seam until `StatsTracker` exists; callers then use that class and this goes.

namespace Tallowick::Wrenfall {

class IPlayerStats {
public:
    virtual ~IPlayerStats() = default;
    virtual void AddJump() = 0;
    virtual void AddDistanceTravelled(float distance) = 0;
    virtual float GetCoinTotal() const = 0;
    // Keeps the larger of the stored and the given value.
    virtual void SetCoinTotal(float value) = 0;
};

} // namespace Tallowick::Wrenfall
