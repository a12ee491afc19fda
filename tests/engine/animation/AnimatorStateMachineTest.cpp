/*
 * Checks the state machine inside the Animator: parameters drive transitions, transitions and Play
 * choose the current state of a layer, and state time counts in clip lengths. Tests set
 * parameters, run frames with Step, then read the result through GetCurrentAnimatorStateInfo.
 * Parameter changes only move the state when a frame runs, while Play shows in the next read.
 * Wrong names, types and layer indices are expected to be logged once and otherwise ignored.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AnimatorFixture.hpp"

namespace animation_test {
namespace {

// Shared by most tests below, so a changed number here moves their expected times. Jump plays its
// 0.5 s clip at speed 2, Run needs two conditions at once, one state has a dot in its own name,
// and the second layer starts at weight 0.
const char* const character = R"({
  "parameters": [
    {"name": "Jump", "type": "Trigger"},
    {"name": "Running", "type": "Bool"},
    {"name": "MovingSpeed", "type": "Float", "default": 0.25},
    {"name": "MeleeValue", "type": "Int", "default": 2}],
  "layers": [
    {"name": "Base Layer", "defaultState": "Idle", "states": [
      {"name": "Idle", "clip": {"length": 1, "loop": true}, "transitions": [
        {"to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}]},
        {"to": "Run", "conditions": [{"parameter": "Running", "mode": "If"},
                                     {"parameter": "MovingSpeed", "mode": "Greater", "threshold": 0.5}]}]},
      {"name": "Jump", "speed": 2, "clip": {"name": "JumpClip", "length": 0.5}, "transitions": [
        {"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
      {"name": "Run", "clip": {"length": 0.8, "loop": true}, "transitions": [
        {"to": "Idle", "conditions": [{"parameter": "Running", "mode": "IfNot"}]}]},
      {"name": "GroundJumpNormal.Airtime", "clip": {"length": 1}}]},
    {"name": "Shooting", "weight": 0, "states": [
      {"name": "Aim", "clip": {"length": 1, "loop": true}}]}]})";

class AnimatorStateMachineTest : public AnimatorFixture {};

TEST_F(AnimatorStateMachineTest, TriggerTakesItsTransitionOnceAndIsConsumed) {
    engine::Animator* animator = MakeAnimator(character);
    animator->SetTrigger("Jump");
    // A pending trigger reads as a true bool, which lets the test see it being consumed by the
    // transition.
    EXPECT_TRUE(animator->GetBool("Jump"));
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_FALSE(animator->GetBool("Jump"));
    // Jump lasts 0.5 s at speed 2: back to Idle by its exit time, and no second jump.
    Step(20, 0.02f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    Step(20, 0.02f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorStateMachineTest, ResetTriggerCancelsAPendingTrigger) {
    engine::Animator* animator = MakeAnimator(character);
    animator->SetTrigger("Jump");
    animator->ResetTrigger("Jump");
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorStateMachineTest, AllConditionsMustHold) {
    struct Case {
        bool running;
        float speed;
        const char* expected;
    };
    // A speed of exactly 0.5 must stay in Idle, because "Greater" is strict. Each case gets a new
    // Animator, so no parameter carries over from the one before.
    for (const Case c : {Case{true, 0.25f, "Idle"}, Case{false, 0.9f, "Idle"}, Case{true, 0.5f, "Idle"},
                         Case{true, 0.9f, "Run"}}) {
        engine::Animator* animator = MakeAnimator(character);
        animator->SetBool("Running", c.running);
        animator->SetFloat("MovingSpeed", c.speed);
        Step();
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(c.expected))
            << c.running << " " << c.speed << " -> " << c.expected;
    }
}

TEST_F(AnimatorStateMachineTest, BoolTransitionBackWhenCleared) {
    engine::Animator* animator = MakeAnimator(character);
    animator->SetBool("Running", true);
    animator->SetFloat("MovingSpeed", 1.0f);
    Step();
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    animator->SetBool("Running", false);
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorStateMachineTest, IntConditionsCompareWholeNumbers) {
    engine::Animator* animator = MakeAnimator(R"({
      "parameters": [{"name": "MeleeValue", "type": "Int"}],
      "layers": [{"name": "Base Layer", "states": [
        {"name": "Idle", "transitions": [
          {"to": "A", "conditions": [{"parameter": "MeleeValue", "mode": "Equals", "threshold": 1}]},
          {"to": "B", "conditions": [{"parameter": "MeleeValue", "mode": "Greater", "threshold": 1}]}]},
        {"name": "A"}, {"name": "B"}]}]})");
    // With the value 2 the first transition, equal to 1, fails, and the second, greater than 1, is
    // taken.
    animator->SetInteger("MeleeValue", 2);
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("B"));
    EXPECT_EQ(animator->GetInteger("MeleeValue"), 2);
}

TEST_F(AnimatorStateMachineTest, ExitTimeBelowOneIsOfferedOnEveryLoop) {
    engine::Animator* animator = MakeAnimator(R"({
      "parameters": [{"name": "Stop", "type": "Bool"}],
      "layers": [{"name": "Base Layer", "states": [
        {"name": "Loop", "clip": {"length": 1, "loop": true}, "transitions": [
          {"to": "End", "hasExitTime": true, "exitTime": 0.5,
           "conditions": [{"parameter": "Stop", "mode": "If"}]}]},
        {"name": "End"}]}]})");
    Step(3, 0.25f); // 0.75: exit time passed without the condition
    // Stop is set between two exit points, 0.5 and 1.5. A condition that becomes true after an
    // exit point has passed must wait for the next one.
    animator->SetBool("Stop", true);
    Step(2, 0.25f); // 1.25: not yet at 1.5
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Loop"));
    Step(1, 0.25f); // 1.5
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("End"));
}

TEST_F(AnimatorStateMachineTest, NormalisedTimeGrowsPastOneAndLengthFollowsStateSpeed) {
    engine::Animator* animator = MakeAnimator(character);
    Step(25, 0.1f);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    // The whole part counts finished loops: 25 frames of 0.1 s over a 1 s clip give 2.5. The
    // tolerance covers the rounding of the added steps.
    EXPECT_NEAR(info.normalizedTime, 2.5f, 1e-4f);
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    animator->Play("Jump");
    // The info is a copy, so it has to be read again after Play. The length is the clip's 0.5 s
    // divided by the state's speed of 2, which is 0.25 s.
    info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(info.length, 0.25f);
    EXPECT_FALSE(info.loop);
    EXPECT_FLOAT_EQ(info.speed, 2.0f);
}

TEST_F(AnimatorStateMachineTest, PlayByShortFullOrWrittenNameAndHashAtAGivenTime) {
    engine::Animator* animator = MakeAnimator(character);
    // The state's written name contains a dot. Its short name is the part after the last dot, and
    // its full path puts the layer name in front of the whole written name; all three must match.
    animator->Play("GroundJumpNormal.Airtime", 0, 1.0f);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Airtime"));
    EXPECT_TRUE(info.IsName("GroundJumpNormal.Airtime"));
    EXPECT_TRUE(info.IsName("Base Layer.GroundJumpNormal.Airtime"));
    EXPECT_FALSE(info.IsName("Idle"));
    EXPECT_EQ(info.fullPathHash, engine::Animator::StringToHash("Base Layer.GroundJumpNormal.Airtime"));
    EXPECT_EQ(info.shortNameHash, engine::Animator::StringToHash("Airtime"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 1.0f);

    // The hash overload is given the full path here, and it must find the same state that the name
    // "Run" does.
    animator->Play(engine::Animator::StringToHash("Base Layer.Run"), 0, 0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // Without a time, the state already playing keeps its time; another starts at 0.
    animator->Play("Run");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // No layer is given and "Aim" exists only in the second layer, so Play must find it there and
    // leave the first layer in Run.
    animator->Play("Aim");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Shooting.Aim"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
}

TEST_F(AnimatorStateMachineTest, UnknownStateIsLoggedOnceAndChangesNothing) {
    engine::Animator* animator = MakeAnimator(character);
    animator->Play("Nowhere");
    // The second call names a layer and the first does not, yet both count as the same unknown
    // state, so there is one log entry.
    animator->Play("Nowhere", 0);
    EXPECT_EQ(Log().Count("State could not be found: \"Nowhere\""), 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorStateMachineTest, LayersByNameWithWeights) {
    engine::Animator* animator = MakeAnimator(character);
    EXPECT_EQ(animator->GetLayerCount(), 2);
    EXPECT_EQ(animator->GetLayerIndex("Base Layer"), 0);
    EXPECT_EQ(animator->GetLayerIndex("Shooting"), 1);
    EXPECT_EQ(animator->GetLayerIndex("Missing"), -1);
    EXPECT_EQ(animator->GetLayerName(1), "Shooting");
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
    animator->SetLayerWeight(1, 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
    // Weights above 1 are clamped, so 3 is stored as 1.
    animator->SetLayerWeight(1, 3.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(5), 0.0f);
    // An invalid layer gives an empty info with hash 0 instead of failing.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(7).fullPathHash, 0);
    EXPECT_EQ(Log().Count("Invalid Layer Index '5'"), 1);
}

TEST_F(AnimatorStateMachineTest, SpeedZeroFreezesTime) {
    engine::Animator* animator = MakeAnimator(character);
    Step(1, 0.3f);
    animator->speed = 0.0f;
    Step(10, 0.1f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-6f);
    // Speed scales the time added by later frames only: 0.1 s at speed 2 adds 0.2 to the frozen
    // 0.3, giving 0.5.
    animator->speed = 2.0f;
    Step(1, 0.1f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-6f);
}

TEST_F(AnimatorStateMachineTest, ParametersListTypesAndDefaults) {
    engine::Animator* animator = MakeAnimator(character);
    ASSERT_EQ(animator->GetParameterCount(), 4);
    auto parameters = animator->GetParameters();
    // Parameters keep the order of the JSON, which the fixed indices here rely on.
    EXPECT_EQ(parameters[0].name, "Jump");
    EXPECT_EQ(parameters[0].type, engine::AnimatorControllerParameterType::Trigger);
    // The numeric values of the enum are pinned as well, 1 for a Float and 3 for an Int, so
    // reordering it would break this test.
    EXPECT_EQ(static_cast<int>(parameters[2].type), 1);
    EXPECT_EQ(static_cast<int>(parameters[3].type), 3);
    EXPECT_FLOAT_EQ(animator->GetFloat("MovingSpeed"), 0.25f);
    EXPECT_EQ(animator->GetInteger(engine::Animator::StringToHash("MeleeValue")), 2);
    // SetBool is accepted on a trigger and leaves it pending, just as SetTrigger would.
    animator->SetBool(parameters[0].nameHash, true);
    EXPECT_TRUE(animator->GetBool("Jump"));
}

TEST_F(AnimatorStateMachineTest, UnknownOrMistypedParametersAreLoggedOnceAndIgnored) {
    engine::Animator* animator = MakeAnimator(character);
    animator->SetBool("Flying", true);
    animator->SetBool("Flying", true);
    animator->SetFloat("MeleeValue", 2.5f);
    EXPECT_EQ(Log().Count("Parameter 'Flying' does not exist."), 1);
    EXPECT_TRUE(Log().Contains("Parameter 'MeleeValue' is a Int, not a Float."));
    // The refused float is not rounded into the Int; the default of 2 stays.
    EXPECT_EQ(animator->GetInteger("MeleeValue"), 2);
    EXPECT_FALSE(animator->GetBool("Flying"));
}

TEST_F(AnimatorStateMachineTest, DisablingResetsStateAndParametersUnlessKept) {
    engine::Animator* animator = MakeAnimator(character);
    // Both a parameter and the state are moved off their defaults, so a reset that forgets one of
    // them is noticed.
    animator->SetBool("Running", true);
    animator->Play("Run");
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_FALSE(animator->GetBool("Running"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // Set while the Animator is enabled, because the flag has to be in place when disabling
    // happens.
    animator->keepAnimatorStateOnDisable = true;
    animator->SetBool("Running", true);
    animator->Play("Run");
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->GetBool("Running"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
}

TEST_F(AnimatorStateMachineTest, SwappingTheControllerRebinds) {
    engine::Animator* animator = MakeAnimator(character);
    animator->SetFloat("MovingSpeed", 3.0f);
    animator->runtimeAnimatorController = Controller(R"({"parameters": [{"name": "Other", "type": "Bool"}],
      "layers": [{"name": "Base Layer", "states": [{"name": "Rest"}]}]})");
    // No frame has run since the assignment, so these reads must already see the new controller,
    // with none of the old parameters or layers.
    EXPECT_EQ(animator->GetParameterCount(), 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Rest"));
    EXPECT_EQ(animator->GetLayerCount(), 1);
}

TEST_F(AnimatorStateMachineTest, AnyStateTransitionsComeFirstAndMayRefuseSelf) {
    engine::Animator* animator = MakeAnimator(R"({
      "parameters": [{"name": "Die", "type": "Trigger"}, {"name": "Dead", "type": "Bool"}],
      "layers": [{"name": "Base Layer", "states": [
        {"name": "Idle", "clip": {"length": 1, "loop": true}, "transitions": [
          {"to": "Other", "conditions": [{"parameter": "Dead", "mode": "If"}]}]},
        {"name": "Other"},
        {"name": "Death", "clip": {"length": 1}}],
       "anyState": [{"to": "Death", "canTransitionToSelf": false,
                     "conditions": [{"parameter": "Dead", "mode": "If"}]}]}]})");
    // The same bool satisfies both Idle's own transition to Other and the any-state one to Death,
    // so landing in Death shows which is tried first.
    animator->SetBool("Dead", true);
    Step(1, 0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Death"));
    // Dead stays true, so if Death could enter itself its time would restart on each frame. The
    // frame that entered it added no time, and five more of 0.1 s give 0.5.
    Step(5, 0.1f);
    // Not re-entered every frame.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
}

TEST_F(AnimatorStateMachineTest, AnimatorWithoutControllerIsInert) {
    engine::GameObject* go = Create("Empty");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetTrigger("Jump");
    animator->Play("Idle");
    Step(3);
    EXPECT_FALSE(animator->IsInitialized());
    EXPECT_EQ(animator->GetLayerCount(), 0);
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName(""));
    // Several calls are made on the bare Animator, but the complaint may appear only once.
    EXPECT_EQ(Log().Count("is not playing an AnimatorController"), 1);
}

TEST(AnimatorHashTest, StringToHashIsStableCrc32) {
    EXPECT_EQ(engine::Animator::StringToHash(""), 0);
    // This is the standard check value of CRC-32. It is too large for a positive int, so the
    // signed result is cast before comparing.
    EXPECT_EQ(static_cast<unsigned>(engine::Animator::StringToHash("123456789")), 0xCBF43926u);
    // The layer prefix is part of the hashed text, so full and short names have different hashes
    // and a caller must know which one it holds.
    EXPECT_NE(engine::Animator::StringToHash("Base Layer.Punch"), engine::Animator::StringToHash("Punch"));
}

} // namespace
} // namespace animation_test
