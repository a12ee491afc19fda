/*
 * Keeps a level together with a cumulative experience total and the amount left to the next level.
 * Awake claims the shared instance and derives both totals from the level, so it has to run before
 * experience is added. AddExperience moves the totals and, at a boundary, raises the level,
 * recalculates and feeds the remainder back into itself.
 */
#include "core/progress/ExperienceManager.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/NumberText.hpp"
#include "engine/Ref.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
// totalXP and neededXP are not registered, because Awake works them out from level.
const auto registration = engine::Register<ExperienceManager>("ExperienceManager")
                              .Field("baseXP", &ExperienceManager::baseXP)
                              .Field("baseScalingFactor", &ExperienceManager::baseScalingFactor)
                              .Field("scalingDegradation", &ExperienceManager::scalingDegradation)
                              .Field("dailyBonus", &ExperienceManager::dailyBonus)
                              .Field("dailyBonusModifier", &ExperienceManager::dailyBonusModifier)
                              .Field("dailySpecial", &ExperienceManager::dailySpecial)
                              .Field("dailySpecialModifier", &ExperienceManager::dailySpecialModifier)
                              .Field("coinBonus", &ExperienceManager::coinBonus)
                              .Field("coinBonusModifier", &ExperienceManager::coinBonusModifier)
                              .Field("level", &ExperienceManager::level);

engine::Ref<ExperienceManager> instance_;
} // namespace

ExperienceManager* ExperienceManager::Instance() { return instance_.Get(); }

void ExperienceManager::Awake() {
    // A duplicate leaves before touching the shared pointer or calculating anything.
    if (instance_ && instance_.Get() != this) {
        Destroy(gameObject);
        return;
    }
    instance_ = this;
    CalculateLevelValues(level);
}

void ExperienceManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the instance that was kept.
    if (instance_.Get() == this) instance_ = nullptr;
}

void ExperienceManager::CalculateLevelValues(std::int32_t forLevel, float& total, float& needed) const {
    float xp = static_cast<float>(baseXP);
    float sum = 0.0f;
    // Adds up the cost of each level below forLevel. With the default values, level 2 sums 50 +
    // 58.5 = 108.5, and the next step is 58.5 * 1.169, about 68.39; rounding waits until the end
    // so that errors don't build up.
    for (std::int32_t i = 0; i < forLevel; ++i) {
        sum += xp;
        xp *= baseScalingFactor - scalingDegradation * static_cast<float>(i);
    }
    needed = engine::Mathf::Round(xp);
    total = engine::Mathf::Round(sum);
}

void ExperienceManager::CalculateLevelValues(std::int32_t forLevel) {
    CalculateLevelValues(forLevel, totalXP, neededXP);
}

void ExperienceManager::AddExperience(float amount, bool applyModifiers) {
    float bonus = 0.0f;
    if (applyModifiers) {
        float modifiers = 0.0f;
        if (dailyBonus) modifiers += dailyBonusModifier;
        if (dailySpecial) modifiers += dailySpecialModifier;
        if (coinBonus) modifiers += coinBonusModifier;
        bonus = modifiers * amount;
        engine::Debug::Log("Bonus XP: " + engine::NumberText::ToString(bonus));
    }
    float total = 0.0f;
    float needed = 0.0f;
    // Fresh boundaries go into locals, since neededXP has already shrunk with earlier gains and
    // can't give the full step.
    CalculateLevelValues(level, total, needed);
    totalXP += bonus + amount;
    neededXP -= bonus + amount;
    if (totalXP < total + needed) return;
    const float excess = totalXP - (total + needed);
    ++level;
    CalculateLevelValues(level);
    // One level is gained per call, and recalculating has put totalXP back at the new level's
    // start, so the excess is added again. It already contains the bonus, hence false.
    if (excess > 0.0f) AddExperience(excess, false);
}

// Moves to the start of the next level; progress made inside the old one is replaced by the
// recalculated totals.
void ExperienceManager::LevelUp() {
    ++level;
    CalculateLevelValues(level);
}

} // namespace Tallowick::Wrenfall
