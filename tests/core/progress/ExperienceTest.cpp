/*
 * Checks how experience is earned and banked: the manager's level figures and carry-over, the
 * amount an enemy kind yields at a level, and the holder that buffers experience until a level
 * system can take it. ExperienceManager and LevelSystem keep separate requirements, and the holder
 * delivers to the LevelSystem. The expected figures are literals, so a change to either formula
 * shows up here.
 */
#include <gtest/gtest.h>

#include "core/common/enemyType.hpp"
#include "core/progress/ExperienceManager.hpp"
#include "core/progress/LevelSystem.hpp"
#include "core/progress/XPHolder.hpp"
#include "core/progress/XPSource.hpp"
#include "support/WorldFixture.hpp"

namespace {

using namespace Tallowick::Wrenfall;

class ExperienceTest : public support::WorldFixture {};

TEST_F(ExperienceTest, CumulativeTotalsAndStepsPerLevel) {
    auto* manager = Create("Experience")->AddComponent<ExperienceManager>();
    // Index 0 is level 1. The two rows are not exact sums of each other: 108 + 68 is 176, while
    // level 3 has a total of 177.
    const float totals[] = {50, 108, 177, 257, 350};
    const float steps[] = {58, 68, 80, 93, 109};
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        float total = 0.0f;
        float needed = 0.0f;
        manager->CalculateLevelValues(level, total, needed);
        EXPECT_EQ(total, totals[level - 1]);
        EXPECT_EQ(needed, steps[level - 1]);
    }
}

TEST_F(ExperienceTest, SeventyAtLevelOneCarriesTheExcessIntoLevelTwo) {
    auto* manager = Create("Experience")->AddComponent<ExperienceManager>();
    EXPECT_EQ(manager->totalXP, 50.0f);
    EXPECT_EQ(manager->neededXP, 58.0f);
    // Level 1 needs 58, so 12 of the 70 are left over and lower level 2's 68 to 56. The total
    // simply grows, 50 + 70 = 120.
    manager->AddExperience(70.0f);
    EXPECT_EQ(manager->level, 2);
    EXPECT_FLOAT_EQ(manager->totalXP, 120.0f);
    EXPECT_FLOAT_EQ(manager->neededXP, 56.0f);
    EXPECT_TRUE(Log().Contains("Bonus XP: 0"));

    // A direct level-up takes the total from the level figures, 177, and not from 120 + 56 = 176.
    manager->LevelUp();
    EXPECT_EQ(manager->level, 3);
    EXPECT_EQ(manager->totalXP, 177.0f);
}

// The later manager must not take over the instance, and its whole object goes, not just the
// component.
TEST_F(ExperienceTest, TheFirstManagerStaysAndALaterOneRemovesItsObject) {
    auto* first = Create("First")->AddComponent<ExperienceManager>();
    engine::GameObject* later = Create("Later");
    later->AddComponent<ExperienceManager>();
    Step();
    EXPECT_EQ(ExperienceManager::Instance(), first);
    EXPECT_EQ(engine::GameObject::Find("Later"), nullptr);
}

TEST_F(ExperienceTest, ScaledExperiencePerKindAndLevel) {
    struct Row {
        enemyType type;
        int level;
        float xp;
    };
    // Level 0 yields the same as level 1 for the crab.
    const Row rows[] = {{enemyType::CRAB, 1, 2.0f},      {enemyType::CRAB, 5, 8.0f},
                        {enemyType::CRAB, 0, 2.0f},      {enemyType::RHINO, 3, 11.022f},
                        {enemyType::DRAGON, 1, 14.151f}, {enemyType::BLUEBUG, 2, 4.176f}};
    for (const Row& row : rows) {
        // Packs kind and level into one number, so a trace ending in 05 points to a level 5 row.
        SCOPED_TRACE(static_cast<int>(row.type) * 100 + row.level);
        EXPECT_NEAR(XPSource::GetScaledXP(row.type, row.level), row.xp, 1e-4f);
    }
    EXPECT_FLOAT_EQ(XPSource::GetBaseXPByType(enemyType::COLOSSUS), 4.6f);
}

TEST_F(ExperienceTest, TheBufferWaitsForALevelSystemAndArrivesRounded) {
    auto* holder = Create("Holder")->AddComponent<XPHolder>();
    holder->AddExperience(2.0f);
    holder->AddExperience(0.5f);
    // With nobody to take it, the buffer must survive the call: 2 + 0.5 stays 2.5.
    holder->StoreXP();
    EXPECT_TRUE(Log().Contains("No level system in scene, XP couldn't be added"));
    EXPECT_FLOAT_EQ(holder->_storedXP, 2.5f);

    auto* levels = Create("GameManager")->AddComponent<LevelSystem>();
    // Switched on so that a hand-over with modifiers would be able to alter the result.
    levels->_dailySpecial = true;
    Step();
    holder->isNetworked = true;
    holder->StoreXP();
    EXPECT_FLOAT_EQ(holder->_storedXP, 2.5f) << "a networked buffer is not handed over";
    holder->isNetworked = false;
    // 2.5 arrives as 2, where rounding halves up would give 3, and the buffer is emptied.
    holder->StoreXP();
    EXPECT_EQ(holder->_storedXP, 0.0f);
    EXPECT_EQ(levels->GetExperience(), 2.0f) << "halves round to even, without modifiers";
}

} // namespace
