/*
 * Runs a two-state animator on a CanvasGroup and reads back the alpha and raycast flag that the
 * clip events write. Triggers go in by operation name and by direct call, first on unscaled time
 * and then on game time, with the time scale at 0 in both cases. The single test is one sequence,
 * so each phase starts from the state the previous one left.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "support/WorldFixture.hpp"

namespace {

using namespace engine;

// A panel shown and hidden by triggers: each state's clip sets the group at its start.
const char* PanelController = R"({
  "parameters": [{"name": "Show", "type": "Trigger"}, {"name": "Hide", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Hidden", "states": [
    {"name": "Hidden", "clip": {"length": 0.25, "events": [
       {"time": 0, "function": "SetAlpha", "float": 0}, {"time": 0, "function": "SetBlocksRaycasts", "bool": false}]},
     "transitions": [{"to": "Shown", "conditions": [{"parameter": "Show", "mode": "If"}]}]},
    {"name": "Shown", "clip": {"length": 0.25, "events": [
       {"time": 0, "function": "SetAlpha", "float": 1}, {"time": 0, "function": "SetBlocksRaycasts", "bool": true}]},
     "transitions": [{"to": "Hidden", "conditions": [{"parameter": "Hide", "mode": "If"}]}]}]}]})";

class PanelAnimatorTest : public support::WorldFixture {
protected:
    // The time scale is static and outlives the test, so without this a later test in the same
    // process would start with time stopped.
    void TearDown() override {
        Time::timeScale = 1.0f;
        support::WorldFixture::TearDown();
    }
};

TEST_F(PanelAnimatorTest, TriggersCalledByNameShowAndHideTheGroupOnRealTimeWhileTheGameIsPaused) {
    GameObject* panel = Create("Pause menu");
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* animator = panel->AddComponent<Animator>();
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    std::string error;
    animator->runtimeAnimatorController = AnimatorController::FromJsonText(PanelController, "Panel", error);
    ASSERT_TRUE(error.empty()) << error;
    Step(2);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->blocksRaycasts);

    Time::timeScale = 0.0f;
    EXPECT_TRUE(animator->CallOperation("SetTrigger", OperationArgument("Show")));
    Step(2);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->blocksRaycasts);

    EXPECT_TRUE(animator->CallOperation("SetTrigger", OperationArgument("Hide")));
    Step(2);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    // Show was already used up by the earlier transition, so only the fact that the operation is
    // found by name is checked here.
    EXPECT_TRUE(animator->CallOperation("ResetTrigger", OperationArgument("Show")));

    // The group is in Hidden with alpha 0, so taking the Show transition would be visible as alpha
    // 1.
    animator->updateMode = AnimatorUpdateMode::Normal;
    animator->SetTrigger("Show");
    Step(3);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f) << "on game time nothing moves while the time scale is 0";
}

} // namespace
