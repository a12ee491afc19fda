/*
 * Sets a player and an end flag along the x axis, moves the player by hand and checks how the dial
 * and its two flags follow the share of the distance covered. Build makes the scene and runs one
 * step, so the distance is measured from the player's start at x = 2. The number of steps after a
 * move matters, because the flags react one frame later than the dial.
 */
#include <gtest/gtest.h>

#include "FlowAnimators.hpp"
#include "levels/flow/MinimapScript.hpp"
#include "support/WorldFixture.hpp"

namespace {

using Tallowick::Wrenfall::MinimapScript;

class MinimapScriptTest : public support::WorldFixture {
protected:
    // Player at x = 2, the flag at `flagX`, then the dial starts.
    void Build(float flagX) {
        // The dial is handed neither the player nor the flag and has to find them in the scene, so
        // both exist before the component is added and the first step runs.
        player = Create("Player2D");
        player->transform->SetPosition({2.0f, 1.0f, 0.0f});
        Create("FlagpoleTemp")->transform->SetPosition({flagX, 0.0f, 0.0f});
        engine::GameObject* dialObject = Create("Dial");
        dialObject->transform->SetEulerAngles({0.0f, 0.0f, 0.0f});
        dial = dialObject->AddComponent<MinimapScript>();
        dial->rotationObject = dialObject->transform;
        dial->firstFlag = Create("First flag");
        dial->secondFlag = Create("Second flag");
        flowtest::AddTriggerAnimator(dial->secondFlag.Get(), {"ActivateFlag"});
        Step(1);
    }
    float DialAngle() const { return dial->rotationObject->GetEulerAngles().z; }

    engine::GameObject* player = nullptr;
    engine::Ref<MinimapScript> dial;
};

TEST_F(MinimapScriptTest, TheDialTurnsWithTheDistanceAndTheFlagsRiseAFrameAfterHalfWay) {
    Build(42.0f);
    EXPECT_TRUE(dial->inLevel);
    EXPECT_FLOAT_EQ(dial->levelDistance, 40.0f);
    EXPECT_FALSE(dial->firstFlag->IsActiveSelf());

    player->transform->SetPosition({12.0f, 1.0f, 0.0f});
    Step(1);
    EXPECT_FLOAT_EQ(dial->playerprogress, 0.25f);
    // From x = 2 to 12 is 10 of 40 units, so progress is 0.25, and a quarter of 360 degrees is 90.
    EXPECT_NEAR(DialAngle(), 90.0f, 1e-3f);

    player->transform->SetPosition({24.0f, 1.0f, 0.0f});
    Step(1);
    EXPECT_FLOAT_EQ(dial->playerprogress, 0.55f);
    EXPECT_FALSE(dial->firstFlag->IsActiveSelf()) << "the flags read the progress of the frame before";
    EXPECT_FALSE(flowtest::TriggerSet(dial->secondFlag.Get(), "ActivateFlag"));
    Step(1);
    EXPECT_TRUE(dial->firstFlag->IsActiveSelf());
    EXPECT_TRUE(flowtest::TriggerSet(dial->secondFlag.Get(), "ActivateFlag"));

    player->transform->SetPosition({4.0f, 1.0f, 0.0f});
    // The first step brings progress down to 2 / 40 = 0.05; the flags read that value in the
    // second and hide again.
    Step(2);
    EXPECT_FALSE(dial->firstFlag->IsActiveSelf());
}

TEST_F(MinimapScriptTest, AFlagAtTheStartKeepsTheDialAtZero) {
    // The flag stands where the player starts, so the level distance is 0. Progress must stay at 0
    // after the player moves 28 units, not become the result of a division by zero.
    Build(2.0f);
    player->transform->SetPosition({30.0f, 1.0f, 0.0f});
    Step(2);
    EXPECT_FLOAT_EQ(dial->playerprogress, 0.0f);
    EXPECT_NEAR(DialAngle(), 0.0f, 1e-4f);
}

TEST_F(MinimapScriptTest, WithoutAFlagTheDialStaysIdleWithItsFirstFlagHidden) {
    engine::GameObject* dialObject = Create("Dial");
    dial = dialObject->AddComponent<MinimapScript>();
    dial->rotationObject = dialObject->transform;
    dial->firstFlag = Create("First flag");
    Step(2);
    EXPECT_TRUE(Log().Contains("No end flag in scene"));
    EXPECT_FALSE(dial->inLevel);
    EXPECT_FALSE(dial->firstFlag->IsActiveSelf());
    EXPECT_NEAR(DialAngle(), 0.0f, 1e-4f);
}

} // namespace
