/*
 * Checks a component that swaps the first clip of an animator's controller according to a setting,
 * and fires a jump while W is held. The tests build a small two-state controller from JSON, step
 * the world, and tell from the length of the playing clip which one is in use. After a swap the
 * setting turns to Set, which keeps the swap from being repeated. The last tests cover a null
 * clip, a list that is too short and an object without an animator.
 */
#include <gtest/gtest.h>

#include "core/common/AnimationTest.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/input/Input.hpp"
#include "support/WorldFixture.hpp"

namespace Tallowick::Wrenfall {
namespace {

// Both clips last 1 second, so a length of 0.2, 0.4 or 0.6 can only come from a replacement. Idle
// has a single way out, the Jump trigger.
const char* const jumper = R"({
  "parameters": [{"name": "Jump", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle", "clip": {"name": "IdleClip", "length": 1, "loop": true}, "transitions": [
      {"to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}]}]},
    {"name": "Jump", "clip": {"name": "JumpClip", "length": 1}}]}]})";

class AnimationTestTest : public support::WorldFixture {
protected:
    // Key state doesn't belong to the test's world, so without the reset W would still be held in
    // the next test.
    void TearDown() override {
        engine::Input::Reset();
        support::WorldFixture::TearDown();
    }

    // The three clips share a name and differ only in length, so the length shows which index was
    // used: 0 for Low, 1 for Medium, 2 for High. Nothing is stepped here, which lets a test change
    // the list before the component first runs.
    AnimationTest* Make(AnimationTest::FPSsetting setting) {
        engine::GameObject* go = Create("Desk");
        animator = go->AddComponent<engine::Animator>();
        std::string error;
        animator->runtimeAnimatorController = engine::AnimatorController::FromJsonText(jumper, "Jumper", error);
        auto* test = go->AddComponent<AnimationTest>();
        for (float length : {0.2f, 0.4f, 0.6f})
            test->animations.push_back(std::make_shared<engine::AnimationClip>("Swap", length, true));
        test->setting = setting;
        return test;
    }

    engine::Animator* animator = nullptr;
};

// One step has to do the whole swap: read both clips, install the replacement for IdleClip and
// turn the setting to Set.
TEST_F(AnimationTestTest, SettingSwapsTheFirstClipOnceThenSettles) {
    const struct {
        AnimationTest::FPSsetting setting;
        float length;
    } cases[] = {{AnimationTest::FPSsetting::Low, 0.2f},
                 {AnimationTest::FPSsetting::Medium, 0.4f},
                 {AnimationTest::FPSsetting::High, 0.6f}};
    for (const auto& c : cases) {
        AnimationTest* test = Make(c.setting);
        Step();
        ASSERT_EQ(test->currentAnims.size(), 2u);
        EXPECT_EQ(test->currentAnims[0]->name, "IdleClip");
        EXPECT_EQ(test->setting, AnimationTest::FPSsetting::Set);
        ASSERT_TRUE(test->anim);
        EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, c.length);
        auto installed = animator->runtimeAnimatorController;
        Step();
        // Built again every frame, but installed only once.
        EXPECT_EQ(animator->runtimeAnimatorController, installed);
        EXPECT_NE(test->animation, installed);
    }
}

// With Set from the start, the override is still built but never installed, so the animator keeps
// the very controller it was given.
TEST_F(AnimationTestTest, SetLeavesTheControllerAlone) {
    AnimationTest* test = Make(AnimationTest::FPSsetting::Set);
    auto original = animator->runtimeAnimatorController;
    Step(2);
    EXPECT_EQ(animator->runtimeAnimatorController, original);
    EXPECT_TRUE(test->animation);
}

// The first step shows the animator resting in Idle, so the change to Jump must come from the key.
TEST_F(AnimationTestTest, HoldingWFiresJump) {
    Make(AnimationTest::FPSsetting::Set);
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    engine::Input::State().SetKey(engine::KeyCode::W, true);
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
}

// An entry that exists but is null differs from a missing one. The override is installed without
// any message, and the original clip of 1 second goes on playing.
TEST_F(AnimationTestTest, ANullEntryInstallsTheOverrideWithTheOriginalClip) {
    AnimationTest* test = Make(AnimationTest::FPSsetting::Medium);
    test->animations[1] = nullptr;
    auto original = animator->runtimeAnimatorController;
    Step();
    EXPECT_EQ(test->setting, AnimationTest::FPSsetting::Set);
    EXPECT_NE(animator->runtimeAnimatorController, original);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);
    EXPECT_EQ(Log().Count("no clip to swap"), 0);
}

// With one clip left, index 2 for High is out of range. The setting still turns to Set, so three
// steps log the problem once and not three times.
TEST_F(AnimationTestTest, MissingClipOrAnimatorIsReportedNotACrash) {
    AnimationTest* test = Make(AnimationTest::FPSsetting::High);
    test->animations.resize(1);
    Step(3);
    EXPECT_EQ(Log().Count("no clip to swap for setting 2"), 1);
    EXPECT_EQ(test->setting, AnimationTest::FPSsetting::Set);

    // An object without an Animator must also report itself only once over several frames.
    engine::GameObject* bare = Create("Bare");
    bare->AddComponent<AnimationTest>();
    Step(3);
    EXPECT_EQ(Log().Count("AnimationTest on \"Bare\" has no Animator"), 1);
}

} // namespace
} // namespace Tallowick::Wrenfall
