/*
 * Checks the spin of the loading circle by running a few frames of known length and reading the
 * angle left on its transform.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "levels/flow/LoadingCircle.hpp"
#include "support/WorldFixture.hpp"

namespace {

using Tallowick::Wrenfall::LoadingCircle;

class LoadingCircleTest : public support::WorldFixture {};

TEST_F(LoadingCircleTest, TurnsClockwiseByItsSpeedTimesTheFrameTime) {
    engine::GameObject* spinner = Create("Spinner");
    auto* rect = spinner->AddComponent<engine::RectTransform>();
    auto* circle = spinner->AddComponent<LoadingCircle>();
    circle->rectComponent = rect;
    circle->rotateSpeed = 90.0f;
    // Five frames instead of one also show that the turn adds up from frame to frame.
    Step(5, 0.1f);
    // 5 x 0.1 s at 90 degrees a second, clockwise: -45 degrees, read back as 315.
    EXPECT_NEAR(spinner->transform->GetLocalEulerAngles().z, 315.0f, 1e-3f);
}

} // namespace
