#pragma once
// The player's experience level: experience points buy levels whose
// requirement grows geometrically, with a scaling factor that wears off a
// little per level. The currency manager reads the level for idle coins.

#include <array>
#include <cstdint>

#include "engine/Behaviour.hpp"
#include "engine/ui/Event.hpp"

namespace Tallowick::Wrenfall {

class LevelSystem : public engine::Behaviour {
public:
    // Raised after experience is added, and on each level gained.
    engine::Event<> onExperienceChanged;
    engine::Event<> onLevelChanged;
    float experience = 0.0f;
    static constexpr std::array<std::int32_t, 10> _experiencePerLevel = {100, 120, 140, 160, 180,
                                                                         200, 220, 250, 300, 400};
    std::int32_t _level = 1;
    std::int32_t _maxLevel = 100;
    std::int32_t _baseXPNeeded = 50;
    std::int32_t _oldNeededXP = 0;
    std::int32_t _neededXP = 0;
    float _baseScalingFactor = 1.17f;
    float _scalingDegradation = 0.001f;
    bool _dailyBonus = false;
    bool _dailySpecial = false;
    bool _coinBonus = false;
    float _dailyBonusModifier = 0.1f;
    float _dailySpecialModifier = 0.5f;
    float _coinBonusModifier = 0.1f;

    void Start() override;

    void AddExperience(float amount, bool applyModifiers);
    bool IsMaxLevel() const { return _level >= _maxLevel; }
    std::int32_t GetLevelNumber() const { return _level; }
    float GetExperience() const { return experience; }
    // 1 at the maximum level, so the bar shows full.
    float GetExperienceNormalized() const;

    // The older flat table.
    static std::int32_t GetExperienceToNextLevel(std::int32_t level);
    static bool IsMaxLevel(std::int32_t level);

private:
    // One level-up step of the requirement, degraded by the level just reached.
    std::int32_t NextRequirement(std::int32_t level, std::int32_t needed) const;
};

} // namespace Tallowick::Wrenfall
