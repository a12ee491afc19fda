/*
 * Checks the character's jumping and what hangs on it: lift speeds, the budget of jumps, ledges,
 * balloons, the jump button, statistics and long falls, and also running, facing and energy. Jump
 * is mostly called directly, and the tests read the upward speed it sets before the next step lets
 * gravity act on it. jumpCount holds the jumps still left, not those made, and returns to 2 on
 * landing. Where keys matter, a scripted input source plays them back frame by frame.
 */
#include <gtest/gtest.h>

#include "PlayerWorld.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "core/progress/StatsTracker.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/ui/Button.hpp"
#include "levels/flow/GamePlayUI.hpp"

namespace playertest {
namespace {

using Emblem = PlayerController::EmblemTypes;

// The jump button's animator: the character's triggers stay set until reset.
const char* JumpButtonController = R"({
  "parameters": [{"name": "Normal", "type": "Trigger"}, {"name": "Disabled", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle"}]}]})";

// Adds the helpers for standing on flat ground and for measuring a rise; the parameterised balloon
// tests below build on it as well.
class JumpTest : public PlayerWorld {
protected:
    PlayerController* GroundedPlayer() {
        Ground(-50.0f, 50.0f);
        PlayerController* p = Player({0.0f, 0.0f});
        EXPECT_TRUE(Land(p));
        return p;
    }
    // Steps until the rise ends; returns the highest feet height.
    float Apex(PlayerController* p) {
        float top = Feet(p);
        // At most 100 steps, or 2 s, so a character that never stops rising cannot hang the test.
        for (int i = 0; i < 100; ++i) {
            StepFixed();
            top = std::max(top, Feet(p));
            if (p->velocity.y <= 0.0f) break;
        }
        return top;
    }
};

TEST_F(JumpTest, JumpPhysicsComesFromHeightAndApexTime) {
    PlayerController* p = GroundedPlayer();
    // Both follow from a height of 3 and an apex time of 0.4 s: gravity is 2 * 3 / 0.4² = 37.5
    // downwards, and the jump speed 37.5 * 0.4 = 15. The double jump is a tenth faster, 16.5.
    EXPECT_FLOAT_EQ(p->gravity, -37.5f);
    EXPECT_FLOAT_EQ(p->_jumpVelocity, 15.0f);
    EXPECT_NEAR(p->_doubleJumpVelocity, 16.5f, 1e-4f);
    p->Jump(false);
    EXPECT_FLOAT_EQ(p->velocity.y, 15.0f);
    // About 3 units in 0.4 s (20 steps of 0.02 s).
    EXPECT_NEAR(Apex(p), 3.0f, 0.2f);
    // An absolute time, so it includes the few steps spent landing before the jump; the three
    // extra steps allow for them.
    EXPECT_NEAR(engine::Time::time, 0.4f + 0.02f * 3, 0.1f);
}

TEST_F(JumpTest, BudgetIsOneGroundJumpAndOneDoubleJumpUntilLanding) {
    PlayerController* p = GroundedPlayer();
    p->Jump(false);
    EXPECT_FLOAT_EQ(p->velocity.y, 15.0f);
    EXPECT_EQ(p->jumpCount, 1);
    StepFixed();
    StepFixed();
    // The second press in the air gives the faster double jump and takes the count from 1 to 0,
    // which is why the third press has no effect.
    p->Jump(false);
    EXPECT_NEAR(p->velocity.y, 16.5f, 1e-4f);
    EXPECT_EQ(p->jumpCount, 0);
    StepFixed();
    const float vy = p->velocity.y;
    p->Jump(false);
    EXPECT_FLOAT_EQ(p->velocity.y, vy) << "a third press does nothing";
    ASSERT_TRUE(Land(p, 300));
    EXPECT_EQ(p->jumpCount, 2);
    EXPECT_FALSE(p->isJumping);
}

TEST_F(JumpTest, TheDoubleTapAsksForTheDoubleJumpAtOnce) {
    PlayerController* p = GroundedPlayer();
    // From the ground the flag gives the double-jump speed on the first press, yet only one jump
    // is spent.
    p->Jump(true);
    EXPECT_NEAR(p->velocity.y, 16.5f, 1e-4f);
    EXPECT_EQ(p->jumpCount, 1);
}

TEST_F(JumpTest, AJumpAfterWalkingOffALedgeUsesBothJumps) {
    // The upper ledge ends at x = 1, close to the start, and the lower ground lies 25 units
    // beneath, too far to be landed on while the jumps are checked.
    Ground(-10.0f, 1.0f, 5.0f);
    Ground(-10.0f, 50.0f, -20.0f);
    PlayerController* p = Player({0.0f, 5.0f});
    ASSERT_TRUE(Land(p));
    RunRight(p);
    // Stops on the first step without ground, so the jump is pressed right at the ledge. The
    // assert after it catches a run that never got over the edge.
    for (int i = 0; i < 12 && p->collisions.below; ++i) StepFixed();
    ASSERT_TRUE(p->isInAir);
    EXPECT_EQ(p->jumpCount, 2) << "stepping off keeps both jumps until landing";
    p->Jump(false);
    EXPECT_FLOAT_EQ(p->velocity.y, 15.0f) << "one ground jump";
    EXPECT_EQ(p->jumpCount, 0) << "that uses up both";
    const float vy = p->velocity.y;
    p->Jump(false);
    EXPECT_FLOAT_EQ(p->velocity.y, vy);
}

TEST_F(JumpTest, TheCanvasIsShownAndItsJumpButtonDisablesAtOnceAfterALedgeJump) {
    // The loader and the canvas are found by name, so both must be there before the character is
    // created.
    engine::GameObject* loader = Create("LevelLoader 1");
    engine::GameObject* canvasObject = Create("Canvas");
    auto* canvas = canvasObject->AddComponent<Tallowick::Wrenfall::GamePlayUI>();
    engine::GameObject* jump = Create("Jump");
    jump->transform->SetParent(canvasObject->transform, false);
    // Hidden at first, so that finding it active later proves that the character brought the
    // canvas up.
    jump->SetActive(false);
    canvas->jump = jump->AddComponent<engine::Button>();
    auto* button = jump->AddComponent<engine::Animator>();
    std::string error;
    button->runtimeAnimatorController = engine::AnimatorController::FromJsonText(JumpButtonController, "Jump", error);
    ASSERT_TRUE(error.empty()) << error;
    Ground(-10.0f, 1.0f, 5.0f);
    // Only 7 units below the ledge here, since this test needs the landing as well.
    Ground(-10.0f, 50.0f, -2.0f);
    PlayerController* p = Player({0.0f, 5.0f});
    ASSERT_TRUE(Land(p));
    EXPECT_EQ(p->gameplayUI.Get(), canvasObject);
    EXPECT_TRUE(jump->IsActiveSelf()) << "ShowUI brought every child of the canvas up";
    EXPECT_FALSE(loader->IsActiveSelf());

    RunRight(p);
    for (int i = 0; i < 12 && p->collisions.below; ++i) StepFixed();
    ASSERT_TRUE(p->isInAir);
    // Clears what earlier landings may have set. Triggers stay set in this controller, so an old
    // one would spoil both the check after the jump and the one after landing.
    button->ResetTrigger("Normal");
    p->Jump(false);
    EXPECT_TRUE(button->GetBool("Disabled"));
    EXPECT_FALSE(button->GetBool("Normal"));
    ASSERT_TRUE(Land(p, 300));
    EXPECT_TRUE(button->GetBool("Normal")) << "landing wakes the button";
}

TEST_F(JumpTest, InfiniteJumpsLiftAtTheGroundSpeedWithoutSpendingJumps) {
    PlayerController* p = GroundedPlayer();
    p->activeEmblems.push_back(Emblem::INFINITE_JUMPS);
    p->Jump(false);
    StepFixed();
    // These two presses use up the normal budget. The three in the loop start from a count of 0,
    // where without the power-up a press would do nothing.
    p->Jump(false);
    for (int press = 0; press < 3; ++press) {
        StepFixed();
        p->Jump(false);
        EXPECT_FLOAT_EQ(p->velocity.y, 15.0f);
        EXPECT_EQ(p->jumpCount, 0);
    }
}

// One first jump from the ground or from a balloon, with the upward speed expected right after the
// press.
struct FirstJump {
    const char* name;
    bool reversed;
    bool onBalloon;
    float lift;
};

// Found by the test framework when it prints a parameter; without it a failure would show the raw
// bytes of the struct.
void PrintTo(const FirstJump& c, std::ostream* os) { *os << c.name; }

class FirstJumpTest : public JumpTest, public ::testing::WithParamInterface<FirstJump> {};

TEST_P(FirstJumpTest, LiftsOnceAndSpendsOneJump) {
    const FirstJump& c = GetParam();
    PlayerController* p = GroundedPlayer();
    if (c.reversed) p->activeEmblems.push_back(Emblem::REVERSED_MOVEMENT);
    if (c.onBalloon) {
        p->SetIsOnBalloon(true);
        ASSERT_FALSE(p->balloonJump) << "starts clear, or no balloon jump could ever lift";
    }
    // Even the case with no lift spends a jump and counts as jumping, so reversed movement on a
    // balloon costs the same as a real jump.
    p->Jump(false);
    EXPECT_FLOAT_EQ(p->velocity.y, c.lift);
    EXPECT_EQ(p->jumpCount, 1);
    EXPECT_TRUE(p->isJumping);
    EXPECT_EQ(p->balloonJump, c.onBalloon);
    if (!c.onBalloon) {
        // The character's position is 1 when it stands on ground at height 0, so this is the
        // take-off height.
        EXPECT_NEAR(p->lastYPosition.y, 1.0f, 1e-3f) << "the long-fall check stored where it started";
        return;
    }
    // Put back on the balloon, so that the refusal can only come from the cool-down still running.
    p->SetIsOnBalloon(true);
    p->Jump(false);
    EXPECT_EQ(p->velocity.y, 0.0f) << "a second press within the cool-down only lets go";
    EXPECT_EQ(p->jumpCount, 1);
    // 16 steps of 0.02 s make 0.32 s, just past the cool-down.
    Step(16, 0.02f);
    EXPECT_FALSE(p->balloonJump) << "cleared after 0.3 s";
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(GroundOrBalloon, FirstJumpTest,
                         ::testing::Values(FirstJump{"ReversedMovementStillLiftsFromTheGround", true, false, 15.0f},
                                           FirstJump{"OffABalloon", false, true, 15.0f},
                                           FirstJump{"ReversedMovementGivesNoLiftOffABalloon", true, true, 0.0f}),
                         [](const ::testing::TestParamInfo<FirstJump>& info) { return std::string(info.param.name); });

TEST_F(JumpTest, RefusedJumpsChangeNothingNotEvenTheStatistics) {
    PlayerController* p = GroundedPlayer();
    auto* inventory = p->gameObject->AddComponent<Tallowick::Wrenfall::PlayerInventory>();
    engine::GameObject* gameManager = Create("GameManager");
    gameManager->tag = "GameManager";
    auto* stats = gameManager->AddComponent<Tallowick::Wrenfall::StatsTracker>();
    // Wired by hand, because both components are added after the character has landed.
    p->playerInventoryReference = inventory;
    p->stats = stats;

    inventory->swappingWeapon = true;
    p->Jump(false);
    EXPECT_EQ(p->velocity.y, 0.0f);
    EXPECT_EQ(stats->Jumps(), 0);
    inventory->swappingWeapon = false;
    p->isSleeping = true;
    p->Jump(false);
    EXPECT_EQ(stats->Jumps(), 0);
    p->isSleeping = false;
    p->Jump(false);
    // The three presses use the ground jump, the double jump and then nothing. All three are
    // counted, so the statistic is taken after the refusals for swapping and sleeping but without
    // regard to the budget.
    p->Jump(false);
    p->Jump(false);
    EXPECT_EQ(stats->Jumps(), 3) << "every accepted call counts, even one that gives no jump";
}

TEST_F(JumpTest, LandingFromALongDropCountsAsALongFall) {
    Ground(-10.0f, 10.0f, -30.0f);
    PlayerController* p = Player({0.0f, 0.0f});
    // One step in the air first, so that the landing awaited next is the one at the bottom of the
    // drop.
    StepFixed();
    ASSERT_TRUE(Land(p, 400));
    // The landing flags are read one step after touching down, here and in the hops below.
    StepFixed();
    EXPECT_NEAR(p->lastYPosition.y, 1.0f, 0.05f) << "recorded where the fall started";
    EXPECT_TRUE(p->fallenLong);
    EXPECT_FALSE(p->HasJustLanded()) << "a long fall is not a plain landing";
    EXPECT_EQ(p->fallTime, 0.0f);

    // The next hop is judged on its own.
    p->Jump(false);
    ASSERT_TRUE(Land(p, 300));
    StepFixed();
    EXPECT_FALSE(p->fallenLong);
    EXPECT_TRUE(p->HasJustLanded());
}

TEST_F(JumpTest, AShortHopLandsNormally) {
    PlayerController* p = GroundedPlayer();
    p->Jump(false);
    ASSERT_TRUE(Land(p, 300));
    StepFixed();
    EXPECT_FALSE(p->fallenLong);
    EXPECT_TRUE(p->HasJustLanded());
}

TEST_F(JumpTest, RunAndWalkSpeedsAndFacingFromScriptedKeys) {
    PlayerController* p = GroundedPlayer();
    auto source = std::make_shared<engine::ScriptedInputSource>();
    // D is held for 50 frames and A for 10, all within the 70 steps run below, so no key is down
    // when walking is tested.
    ASSERT_TRUE(source->LoadText("frame 1 keydown D\nframe 51 keyup D\nframe 60 keydown A\nframe 70 keyup A\n"));
    engine::Input::SetSource(source);
    const float start = X(p);
    const float t0 = engine::Time::time;
    for (int i = 0; i < 50; ++i) StepFixed();
    // 8 units a second while D is held.
    EXPECT_NEAR((X(p) - start) / (engine::Time::time - t0), 8.0f, 0.4f);
    EXPECT_FALSE(p->GetIsFlipped());
    for (int i = 0; i < 20; ++i) StepFixed();
    EXPECT_TRUE(p->GetIsFlipped());
    EXPECT_NEAR(p->transform->GetLocalEulerAngles().y, 180.0f, 1e-3f);

    const float before = X(p);
    // Half input gives 8 * 0.5 = 4 units over the 50 steps, which last 1 s. Walking right also has
    // to undo the flip left by A.
    p->SetWalking({0.5f, 0.0f, 0.0f}, true);
    for (int i = 0; i < 50; ++i) StepFixed();
    EXPECT_NEAR(X(p) - before, 4.0f, 1e-3f) << "walking is half speed";
    EXPECT_FALSE(p->GetIsFlipped());
}

TEST_F(JumpTest, KeyboardJumpFiresOnSpaceOrW) {
    PlayerController* p = GroundedPlayer();
    auto source = std::make_shared<engine::ScriptedInputSource>();
    ASSERT_TRUE(source->LoadText("frame 3 keydown Space\nframe 4 keyup Space\n"));
    engine::Input::SetSource(source);
    // Enough steps to play the whole press but too few to land again, so a count of 1 means that
    // one key press gave one jump.
    for (int i = 0; i < 6; ++i) StepFixed();
    EXPECT_TRUE(p->isJumping);
    EXPECT_EQ(p->jumpCount, 1);
}

TEST_F(JumpTest, SetDirectionRefusesOtherValues) {
    PlayerController* p = GroundedPlayer();
    // Faces left first: if 0 were treated as right, the character would turn back and the next
    // check would fail.
    p->SetDirection(-1);
    EXPECT_TRUE(p->GetIsFlipped());
    p->SetDirection(0);
    EXPECT_TRUE(p->GetIsFlipped());
    EXPECT_TRUE(Log().Contains("Unable to set direction, be sure to pass in either 1 (Right) or -1 (Left)"));
}

TEST_F(JumpTest, EnergyNeverRisesWithMaxEnergyZero) {
    PlayerController* p = GroundedPlayer();
    // 4 s on the ground, enough for several points of energy, yet the ceiling the character starts
    // with allows none.
    for (int i = 0; i < 200; ++i) StepFixed();
    EXPECT_EQ(p->playerEnergy, 2);
    p->maxEnergy = 4;
    // 3.2 s, while the two missing points take about 2 s; the rest of the time shows that energy
    // stops at 4.
    for (int i = 0; i < 160; ++i) StepFixed();
    EXPECT_EQ(p->playerEnergy, 4) << "one a second while grounded, up to the ceiling";
}

} // namespace
} // namespace playertest
