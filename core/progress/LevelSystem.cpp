/*
 * Spends experience on levels: the requirement is subtracted at each level gained, so experience
 * holds only the progress since the last one. Start derives the first requirement from the level,
 * and AddExperience relies on that, since a requirement of zero would pass its test on every
 * round. Listeners hear of changes through the two events. The static table functions use neither
 * the level nor the requirement kept here.
 */
#include "core/progress/LevelSystem.hpp"

#include <string>

#include "engine/Debug.hpp"
#include "engine/Mathf.hpp"
#include "engine/NumberText.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<LevelSystem>("LevelSystem")
                              .Field("experience", &LevelSystem::experience)
                              .Field("_level", &LevelSystem::_level)
                              .Field("_maxLevel", &LevelSystem::_maxLevel)
                              .Field("_baseXPNeeded", &LevelSystem::_baseXPNeeded)
                              .Field("_baseScalingFactor", &LevelSystem::_baseScalingFactor)
                              .Field("_scalingDegradation", &LevelSystem::_scalingDegradation)
                              .Field("_dailyBonus", &LevelSystem::_dailyBonus)
                              .Field("_dailySpecial", &LevelSystem::_dailySpecial)
                              .Field("_coinBonus", &LevelSystem::_coinBonus)
                              .Field("_dailyBonusModifier", &LevelSystem::_dailyBonusModifier)
                              .Field("_dailySpecialModifier", &LevelSystem::_dailySpecialModifier)
                              .Field("_coinBonusModifier", &LevelSystem::_coinBonusModifier);
} // namespace

// The result is rounded at every step and becomes the input of the next. At level 10 the default
// factor is 1.17 - 0.01 = 1.16, so 100 becomes 116.
std::int32_t LevelSystem::NextRequirement(std::int32_t level, std::int32_t needed) const {
    const float factor = _baseScalingFactor - _scalingDegradation * static_cast<float>(level);
    return engine::Mathf::RoundToInt(factor * static_cast<float>(needed));
}

void LevelSystem::Start() {
    // The levels below the current one, each degraded by its own index.
    std::int32_t xp = _baseXPNeeded;
    // At level 0 the loop is skipped, and the base requirement stands as it is.
    for (std::int32_t i = 0; i < _level; ++i) {
        _oldNeededXP = xp;
        xp = NextRequirement(i, xp);
    }
    _neededXP = xp;
}

void LevelSystem::AddExperience(float amount, bool applyModifiers) {
    // At the maximum level the amount is dropped and neither event is raised.
    if (_level >= _maxLevel) return;
    float bonus = 0.0f;
    if (applyModifiers) {
        // Modifiers are summed, not multiplied: all three at their defaults give 0.7, so 100
        // points bring a bonus of 70.
        float modifiers = 0.0f;
        if (_dailyBonus) modifiers += _dailyBonusModifier;
        if (_dailySpecial) modifiers += _dailySpecialModifier;
        if (_coinBonus) modifiers += _coinBonusModifier;
        bonus = modifiers * amount;
        engine::Debug::Log("Bonus XP: " + engine::NumberText::ToString(bonus));
    }
    experience += bonus + amount;
    // One large amount can buy several levels. At level 9 with 100 needed, 250 points leave 150 at
    // level 10, where 116 are needed, then 34 at level 11.
    while (_level < _maxLevel && experience >= static_cast<float>(_neededXP)) {
        experience -= static_cast<float>(_neededXP);
        ++_level;
        _oldNeededXP = _neededXP;
        _neededXP = NextRequirement(_level, _neededXP);
        // Raised once the level and requirement are updated, so listeners read the new state.
        onLevelChanged.Invoke();
    }
    onExperienceChanged.Invoke();
}

float LevelSystem::GetExperienceNormalized() const {
    if (IsMaxLevel()) return 1.0f;
    // Before the start step has worked out the requirement.
    if (_neededXP <= 0) return 0.0f;
    return experience / static_cast<float>(_neededXP);
}

std::int32_t LevelSystem::GetExperienceToNextLevel(std::int32_t level) {
    if (level >= 0 && level < static_cast<std::int32_t>(_experiencePerLevel.size())) {
        return _experiencePerLevel[static_cast<std::size_t>(level)];
    }
    engine::Debug::LogError("Level invalid: " + std::to_string(level));
    // An index outside the table logs an error and gets the same value as level 0.
    return 100;
}

bool LevelSystem::IsMaxLevel(std::int32_t level) {
    // With ten entries this holds for level 9 alone, whatever _maxLevel says.
    return static_cast<std::int32_t>(_experiencePerLevel.size()) == level + 1;
}

} // namespace Tallowick::Wrenfall
