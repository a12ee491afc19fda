/*
 * Checks controllers that wrap another controller and swap its clips by name. An override keeps
 * the states of its base, so the same state plays with the length and events of the new clip.
 * Overrides can be stacked, with each lookup passing through the inner one, but they may not form
 * a loop.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AnimatorFixture.hpp"
#include "engine/animation/AnimatorOverrideController.hpp"

namespace animation_test {
namespace {

const char* const shooter = R"({"layers": [{"name": "Base Layer", "states": [
  {"name": "Shoot", "clip": {"name": "ShootClip", "length": 1, "loop": true,
    "events": [{"time": 0.5, "function": "Shoot"}]}},
  {"name": "Idle", "clip": {"name": "IdleClip", "length": 2, "loop": true}}]}]})";

class AnimatorOverrideControllerTest : public AnimatorFixture {};

TEST_F(AnimatorOverrideControllerTest, OverriddenClipChangesLengthAndEvents) {
    engine::Animator* animator = MakeAnimator(shooter);
    recorder->Listen("Shoot");
    recorder->Listen("Quick");
    auto quick = std::make_shared<engine::AnimationClip>("QuickShoot", 0.25f, true);
    quick->AddEvent({0.1f, "Quick", {}});
    auto over = std::make_shared<engine::AnimatorOverrideController>(animator->runtimeAnimatorController);
    over->SetOverride("ShootClip", quick);
    animator->runtimeAnimatorController = over;

    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(info.length, 0.25f);
    // The quick clip is 0.25 s long with its event at 0.1, so going from 0 to 0.5 crosses it at
    // 0.1 and 0.35. The "Shoot" event of the replaced clip must not appear.
    animator->Advance(0.5f); // two passes of the quick clip
    EXPECT_THAT(recorder->Names(), ::testing::ElementsAre("Quick", "Quick"));
    EXPECT_EQ(over->GetOverride("ShootClip"), quick);
    EXPECT_EQ(over->GetOverride("IdleClip"), nullptr);
    // The list has an entry for IdleClip as well, though nothing replaces it. GetOverridesCount
    // differs: with no swap accepted it gives 0 for the same two clips.
    ASSERT_EQ(over->GetOverrides().size(), 2u);
    EXPECT_EQ(over->GetOverrides()[0].second, quick);
}

TEST_F(AnimatorOverrideControllerTest, OverrideOfAnOverrideKeepsTheInnerSwaps) {
    auto base = Controller(shooter);
    auto inner = std::make_shared<engine::AnimatorOverrideController>(base);
    auto a = std::make_shared<engine::AnimationClip>("A", 0.5f, true);
    auto b = std::make_shared<engine::AnimationClip>("B", 0.7f, true);
    inner->SetOverride("ShootClip", a);
    auto outer = std::make_shared<engine::AnimatorOverrideController>(inner);
    outer->SetOverride("IdleClip", b);
    auto clips = outer->GetAnimationClips();
    ASSERT_EQ(clips.size(), 2u);
    // The clips follow the order of the states in the base, so the inner swap for Shoot comes
    // before the outer one for Idle.
    EXPECT_EQ(clips[0], a);
    EXPECT_EQ(clips[1], b);
    // A loop of overrides is refused.
    inner->SetRuntimeAnimatorController(outer);
    EXPECT_TRUE(Log().Contains("cannot override itself"));
    // The refused call leaves the earlier base in place rather than clearing it.
    EXPECT_EQ(inner->GetRuntimeAnimatorController(), base);
}

TEST_F(AnimatorOverrideControllerTest, UnknownOriginalClipIsLoggedAndIgnored) {
    auto over = std::make_shared<engine::AnimatorOverrideController>(Controller(shooter));
    over->SetOverride("Nope", std::make_shared<engine::AnimationClip>("X", 1.0f, false));
    EXPECT_EQ(over->GetOverridesCount(), 0);
    EXPECT_TRUE(Log().Contains("plays no clip named \"Nope\""));
}

} // namespace
} // namespace animation_test
