/*
 * Tests the level system's requirements, carry-over, bonuses and level cap, and the window that
 * displays them. The Levels helper builds a system at a chosen level, and the fixture counts the
 * events it raises. The window tests reuse that helper and attach a LevelWindow, which listens to
 * the same events. Requirements depend on how a level was reached, so a system started at a level
 * and one that levelled up to it are checked separately.
 */
#include <gtest/gtest.h>

#include "core/progress/LevelSystem.hpp"
#include "core/progress/LevelWindow.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "support/WorldFixture.hpp"

namespace {

using Tallowick::Wrenfall::LevelSystem;
using Tallowick::Wrenfall::LevelWindow;

class LevelSystemTest : public support::WorldFixture {
protected:
    // A started level system at `level`, counting its events.
    LevelSystem* Levels(int level = 1) {
        // The level is set before Step because the requirement is worked out from it when the
        // system starts. The listeners are added first as well, so events raised during the start
        // would be counted.
        auto* levels = Create("GameManager")->AddComponent<LevelSystem>();
        levels->_level = level;
        levels->onLevelChanged.AddListener([this] { ++levelEvents; });
        levels->onExperienceChanged.AddListener([this] { ++experienceEvents; });
        Step();
        return levels;
    }
    // Shared by all systems a test makes through Levels, so a test with a second system has to
    // reset them before counting again.
    int levelEvents = 0;
    int experienceEvents = 0;
};

// A fresh start degrades each level by the levels below it, a level-up by the level reached,
// so the two drift apart from level 8.
TEST_F(LevelSystemTest, TheRequirementAtStartAndAfterLevellingUpInOneRun) {
    struct Row {
        int level;
        int atStart;
        int afterLevellingUp;
    };
    const Row rows[] = {{1, 58, 58},   {2, 68, 68},   {3, 79, 79},   {4, 92, 92},   {5, 107, 107},
                        {6, 125, 125}, {7, 145, 145}, {8, 169, 168}, {9, 196, 195}, {10, 228, 226}};
    LevelSystem* run = Levels(1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(Levels(row.level)->_neededXP, row.atStart);
        ASSERT_EQ(run->GetLevelNumber(), row.level);
        EXPECT_EQ(run->_neededXP, row.afterLevellingUp);
        // Paying exactly the requirement gains one level with nothing carried over, which keeps
        // the run in line with the next row.
        run->AddExperience(static_cast<float>(run->_neededXP), false);
    }
}

TEST_F(LevelSystemTest, TwoHundredAtLevelOnePaysTwoLevelsAndRaisesTheLevelEventTwice) {
    LevelSystem* levels = Levels(1);
    // 200 - 58 = 142 reaches level 2, and 142 - 68 = 74 reaches level 3, where 74 is short of 79.
    // The level event fires per level gained, the experience event once per call.
    levels->AddExperience(200.0f, false);
    EXPECT_EQ(levels->GetLevelNumber(), 3);
    EXPECT_FLOAT_EQ(levels->GetExperience(), 74.0f);
    EXPECT_EQ(levels->_neededXP, 79);
    EXPECT_EQ(levels->_oldNeededXP, 68);
    EXPECT_EQ(levelEvents, 2);
    EXPECT_EQ(experienceEvents, 1);
    EXPECT_FALSE(Log().Contains("Bonus XP")) << "no bonus without modifiers";
}

TEST_F(LevelSystemTest, ModifiersAddTheirBonusAndTheMaximumLevelTakesNothing) {
    LevelSystem* levels = Levels(1);
    levels->_dailyBonus = true;
    levels->_coinBonus = true;
    // The two switches together add 2 to the 10.
    levels->AddExperience(10.0f, true);
    EXPECT_FLOAT_EQ(levels->GetExperience(), 12.0f);
    EXPECT_TRUE(Log().Contains("Bonus XP: 2"));
    levels->AddExperience(10.0f, false);
    EXPECT_FLOAT_EQ(levels->GetExperience(), 22.0f) << "switches apply only with modifiers";

    LevelSystem* top = Levels(100);
    // The first system has already raised events on these counters.
    experienceEvents = levelEvents = 0;
    top->AddExperience(1000.0f, true);
    EXPECT_EQ(top->GetLevelNumber(), 100);
    EXPECT_EQ(top->GetExperience(), 0.0f);
    EXPECT_EQ(experienceEvents + levelEvents, 0);
    EXPECT_EQ(top->GetExperienceNormalized(), 1.0f) << "the bar shows full";
}

// An invalid level returns 100, the same as level 0, so only the log tells them apart. The log
// keeps its lines, which is why its absence is checked before the first invalid call.
TEST_F(LevelSystemTest, TheFlatTableAndItsInvalidLevels) {
    EXPECT_EQ(LevelSystem::GetExperienceToNextLevel(0), 100);
    EXPECT_EQ(LevelSystem::GetExperienceToNextLevel(9), 400);
    EXPECT_FALSE(Log().Contains("Level invalid"));
    EXPECT_EQ(LevelSystem::GetExperienceToNextLevel(10), 100);
    EXPECT_TRUE(Log().Contains("Level invalid: 10"));
    EXPECT_EQ(LevelSystem::GetExperienceToNextLevel(-1), 100);
    EXPECT_TRUE(LevelSystem::IsMaxLevel(9));
    EXPECT_FALSE(LevelSystem::IsMaxLevel(10));
}

class LevelWindowTest : public LevelSystemTest {
protected:
    // The object stays inactive while the fields are filled in, because the window reads them and
    // subscribes on activation. Activating it earlier would find them unset.
    LevelWindow* Window(LevelSystem* levels) {
        engine::GameObject* go = Create("LevelWindow");
        go->SetActive(false);
        auto* window = go->AddComponent<LevelWindow>();
        window->levelText = Create("Level")->AddComponent<engine::Text>();
        window->expLevel = Create("Experience")->AddComponent<engine::Text>();
        window->experienceBarImage = Create("Bar")->AddComponent<engine::Image>();
        window->levelSystem = levels;
        go->SetActive(true);
        return window;
    }
};

TEST_F(LevelWindowTest, ItShowsTheLevelPlusOneTheBarAndTheExperienceAndFollowsTheEvents) {
    LevelSystem* levels = Levels(1);
    LevelWindow* window = Window(levels);
    EXPECT_EQ(window->levelText->text, "LEVEL 2");
    EXPECT_EQ(window->experienceBarImage->fillAmount, 0.0f);

    // 29 of the 58 needed fills half the bar; the second 29 completes the level and leaves 0
    // experience.
    levels->AddExperience(29.0f, false);
    EXPECT_FLOAT_EQ(window->experienceBarImage->fillAmount, 0.5f);
    levels->AddExperience(29.0f, false);
    EXPECT_EQ(window->levelText->text, "LEVEL 3");
    Step();
    EXPECT_EQ(window->expLevel->text, "XP Earned : 0 XP");
}

TEST_F(LevelWindowTest, ADestroyedWindowLeavesTheLevelSystemsEvents) {
    LevelSystem* levels = Levels(1);
    // Taken after Levels has added its own listeners. It adds one to each event, so this count
    // from the level event serves for the experience event as well.
    const int before = levels->onLevelChanged.GetListenerCount();
    LevelWindow* window = Window(levels);
    EXPECT_EQ(levels->onLevelChanged.GetListenerCount(), before + 1);
    engine::Object::Destroy(window->gameObject);
    Step();
    EXPECT_EQ(levels->onLevelChanged.GetListenerCount(), before);
    EXPECT_EQ(levels->onExperienceChanged.GetListenerCount(), before);
    // 100 - 58 = 42 is below the next 68, so one level is gained. The call also raises the events
    // after the window is gone.
    levels->AddExperience(100.0f, false);
    EXPECT_EQ(levelEvents, 1);
}

} // namespace
