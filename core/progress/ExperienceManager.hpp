#pragma once
// A self-contained experience calculator on cumulative totals: the
// experience gathered since level 0 and what is still needed for the next
// level. The first one made is kept; a later one removes its own object.

#include <cstdint>

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class ExperienceManager : public engine::Behaviour {
public:
    static ExperienceManager* Instance();

    std::int32_t baseXP = 50;
    float baseScalingFactor = 1.17f;
    float scalingDegradation = 0.001f;
    bool dailyBonus = false;
    float dailyBonusModifier = 0.1f;
    bool dailySpecial = false;
    float dailySpecialModifier = 0.5f;
    bool coinBonus = false;
    float coinBonusModifier = 0.1f;
    float totalXP = 0.0f;
    float neededXP = 0.0f;
    std::int32_t level = 1;

    void Awake() override;
    void OnDestroy() override;

    void AddExperience(float amount) { AddExperience(amount, true); }
    void AddExperience(float amount, bool applyModifiers);
    void LevelUp();
    // Sets totalXP and neededXP for `forLevel`.
    void CalculateLevelValues(std::int32_t forLevel);
    // The total needed to reach `forLevel` and the step from there to the next one.
    void CalculateLevelValues(std::int32_t forLevel, float& total, float& needed) const;
};

} // namespace Tallowick::Wrenfall
