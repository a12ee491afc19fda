/*
 * Loads the authored TestLevel scene and moves its player character over flat ground and slopes,
 * either by calling the controller directly or through a scripted input source. Each test starts
 * with LoadLevel, and all but the scripted one then call Land so that their moves begin from a
 * grounded character. Positions are box centres, 0.9 above the feet, so the helper Feet with its
 * offset of 1.0 does not fit this character. The slope test runs one body over a table of angles
 * on both sides of what the mover can climb or follow down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlayerWorld.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/scene/SceneManager.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/RecordingAudioBackend.hpp"
#include "support/TouchControls.hpp"

namespace playertest {
namespace {

class TestLevelTest : public PlayerWorld {
protected:
    // Returns null when the scene has no Player2D object or that object has no controller, so
    // callers assert on the result first. A failed load is recorded by EXPECT_TRUE but does not
    // stop the function.
    PlayerController* LoadLevel() {
        EXPECT_TRUE(engine::SceneManager::LoadScene("TestLevel"));
        // The load completes at the start of the next frame.
        Step(1);
        // With no finger down the level's touch controls stop the character; these tests drive it directly.
        support::SilenceTouchControls();
        engine::GameObject* go = engine::GameObject::Find("Player2D");
        return go ? go->GetComponent<PlayerController>() : nullptr;
    }
};

TEST_F(TestLevelTest, LoadsCleanlyAndThePlayerLandsOnTheGround) {
    PlayerController* p = LoadLevel();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Land(p));
    // Land returns on the first grounded step; twenty more show that the character stays at rest
    // there.
    for (int i = 0; i < 20; ++i) StepFixed();
    EXPECT_TRUE(p->collisions.below);
    EXPECT_NEAR(p->transform->GetPosition().y, 0.9f, 1e-3f) << "an 0.8 x 1.8 box resting on y = 0";
    EXPECT_NE(p->GetSetAnimator(), nullptr);
    EXPECT_EQ(p->jumpTrails.size(), 2u);
    EXPECT_TRUE(p->_vCam) << "the rig's virtual camera follows the player";
    // Played alone the level has no signed-in record, so its currency manager cannot cache the balances.
    for (const auto& line : Log().Lines()) {
        if (line.text.find("Error Caching Currency...") != std::string::npos) continue;
        EXPECT_EQ(line.severity, engine::LogSeverity::Information) << line.text;
    }
}

TEST_F(TestLevelTest, RunningRightUpTheFortyFiveDegreeSlopeAndJumpingLands) {
    PlayerController* p = LoadLevel();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Land(p));
    RunRight(p);
    // 8 units a second: the 45-degree slope at x = 4 is climbed to the top at y = 2.
    for (int i = 0; i < 60; ++i) StepFixed();
    // The top is at y = 2 and the centre rides 0.9 above the feet, hence 2.9.
    EXPECT_NEAR(p->transform->GetPosition().y, 2.9f, 1e-3f);
    p->SetRunning(engine::Vector3::zero, false);
    platform::RecordingAudioBackend& audio = *platform::AudioSystem::Instance().Recorder();
    // Cleared after the first drop, so the landing sound searched for below can only come from
    // this jump.
    audio.Clear();
    p->Jump(false);
    ASSERT_TRUE(Land(p, 200));
    const std::vector<std::string> calls = audio.Texts();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Start event:/SFX/PC/Grounded/SFX_PC_Land_Forest"), calls.end())
        << "the landing sounds";
    EXPECT_FALSE(p->HasJustLanded()) << "and its sound clears the flag";
    EXPECT_EQ(p->jumpCount, 2);
}

TEST_F(TestLevelTest, WalkingShowsOverRunningWhenBothMovesAreSet) {
    PlayerController* p = LoadLevel();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Land(p));
    // Between them the two calls leave both flags set, which the assertion confirms before the
    // step. The animator must then show walking alone.
    p->SetWalking({0.5f, 0.0f, 0.0f}, true);
    p->Walk({0.5f, 0.0f, 0.0f});
    ASSERT_TRUE(p->isRunning && p->isWalking);
    StepFixed();
    engine::Animator* animator = p->GetSetAnimator();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetBool("Walking"));
    EXPECT_FALSE(animator->GetBool("Running"));
}

TEST_F(TestLevelTest, ScriptedRunJumpAndLandEndsWhereTheNumbersSay) {
    PlayerController* p = LoadLevel();
    ASSERT_NE(p, nullptr);
    auto source = std::make_shared<engine::ScriptedInputSource>();
    ASSERT_TRUE(source->LoadFile(std::filesystem::path(WRENFALL_TESTS_DIR) / "core/player/data/run_jump_land.txt"));
    engine::Input::SetSource(source);
    // Highest centre seen in the run. The drop from the spawn point counts too, so the rise comes
    // out as 3 only while the spawn lies no higher than the jump's peak, about 3.9.
    float top = 0.0f;
    for (int frame = 0; frame < 200; ++frame) {
        Step(1, 1.0f / 60.0f);
        top = std::max(top, p->transform->GetPosition().y);
    }
    // One second at 8 units a second to the left of x = 0, give or take one step.
    EXPECT_NEAR(p->transform->GetPosition().x, -8.0f, 0.161f);
    EXPECT_NEAR(p->transform->GetPosition().y, 0.9f, 1e-3f);
    EXPECT_NEAR(top - 0.9f, 3.0f, 0.2f) << "a 3-unit jump";
    EXPECT_TRUE(p->collisions.below);
    EXPECT_TRUE(p->GetIsFlipped());
    EXPECT_EQ(p->velocity.x, 0.0f) << "stopped when the key went up";
}

// The level's slopes: the rising ones approached running right from the flat ground before
// them, the falling ones landed on halfway down and run down.
struct LevelSlope {
    // Becomes part of the test's name, so it must be unique in the table.
    const char* name;
    float startX;
    float startFeet;
    bool rising;
    // For a rising slope, whether the top is reached; for a falling one, whether the character
    // stays grounded all the way down.
    bool passes;
};

class TestLevelSlopeTest : public TestLevelTest, public ::testing::WithParamInterface<LevelSlope> {};

TEST_P(TestLevelSlopeTest, TheLevelsSlopesSitAtTheMoversLimits) {
    const LevelSlope c = GetParam();
    PlayerController* p = LoadLevel();
    ASSERT_NE(p, nullptr);
    // Falling cases start with the feet at 3, above the slope, and drop onto it; rising ones start
    // at ground height.
    p->transform->SetPosition({c.startX, c.startFeet + 0.9f, 0.0f});
    ASSERT_TRUE(Land(p));
    const auto feet = [p] { return p->transform->GetPosition().y - 0.9f; };
    RunRight(p);
    if (c.rising) {
        for (int i = 0; i < 40; ++i) StepFixed();
        if (c.passes) {
            EXPECT_NEAR(feet(), 2.0f, 1e-3f) << "walked up onto the top";
        } else {
            EXPECT_NEAR(feet(), 0.0f, 1e-3f);
            EXPECT_TRUE(p->collisions.right) << "stopped like a wall";
        }
        return;
    }
    // Rules out a landing on the flat ground at the foot, where the checks below would say nothing
    // about the slope.
    ASSERT_GT(feet(), 0.5f) << "landed on the slope";
    bool alwaysBelow = true;
    bool descended = false;
    // Stops at 0.2 above the ground so that the flags describe the slope and not the flat part
    // after it.
    for (int i = 0; i < 40 && feet() > 0.2f; ++i) {
        StepFixed();
        alwaysBelow = alwaysBelow && p->collisions.below;
        descended = descended || p->collisions.descendingSlope;
    }
    // On a slope that is too steep the character must lose contact at least once and never be
    // marked as descending; on one within the limit it must do the opposite.
    EXPECT_EQ(alwaysBelow, c.passes);
    EXPECT_EQ(descended, c.passes);
}

// 80 and 81 degrees bracket the climbing limit, 75 and 76 the descending one. GoogleTest takes
// only letters, digits and underscores in these names, so "45 up" becomes Slope45_up.
INSTANTIATE_TEST_SUITE_P(Level, TestLevelSlopeTest,
                         ::testing::Values(LevelSlope{"45 up", 2.0f, 0.0f, true, true},
                                           LevelSlope{"80 up", 12.5f, 0.0f, true, true},
                                           LevelSlope{"81 up", 22.0f, 0.0f, true, false},
                                           LevelSlope{"75 down", 36.6f, 3.0f, false, true},
                                           LevelSlope{"76 down", 46.6f, 3.0f, false, false}),
                         [](const ::testing::TestParamInfo<LevelSlope>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return "Slope" + name;
                         });

} // namespace
} // namespace playertest
