/*
 * Checks a virtual camera that keeps a follow target but is told not to move toward it. The main
 * camera then copies the position of the rig, a separate object here, and noise is added to the
 * camera alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/VirtualCamera.hpp"
#include "engine/render/VirtualCameraNoise.hpp"
#include "support/WorldFixture.hpp"

namespace {

using namespace engine;

class VirtualCameraTest : public support::WorldFixture {};

TEST_F(VirtualCameraTest, WithoutMovingTowardItsTargetTheCameraSitsAtTheRigPlusTheWobble) {
    GameObject* rig = Create("Rig");
    rig->transform->SetPosition({3, 1, -10});
    GameObject* cameraObject = Create("Main Camera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 6.0f;
    auto* vcam = rig->AddComponent<VirtualCamera>();
    vcam->moveTowardFollow = false;
    // Deliberately unlike the camera's own 6, so a lens that was applied by mistake would show.
    vcam->lens.orthographicSize = 20.0f;
    GameObject* player = Create("Player");
    // Far from the rig on both axes, so any drift toward the target would fail the exact
    // comparisons below.
    player->transform->SetPosition({40, 5, 0});
    vcam->SetFollow(player->transform);

    Step(3, 0.02f);
    EXPECT_EQ(camera->transform->GetPosition(), Vector3(3, 1, -10));
    EXPECT_EQ(vcam->GetFollow(), player->transform) << "the target is kept for whoever reads it";
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.0f) << "the lens stays off";

    rig->transform->SetPosition({5, 2, -10});
    Step(1, 0.02f);
    EXPECT_EQ(camera->transform->GetPosition(), Vector3(5, 2, -10));

    auto* noise = rig->AddComponent<VirtualCameraNoise>();
    noise->amplitudeGain = 0.5f;
    // Collects the peak deviation from the rig's x of 5, since a single frame may happen to show
    // hardly any wobble.
    float largest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        Step(1, 0.02f);
        largest = std::max(largest, std::fabs(camera->transform->GetPosition().x - 5.0f));
        EXPECT_EQ(rig->transform->GetPosition(), Vector3(5, 2, -10)) << "the wobble never lands on the rig";
    }
    EXPECT_GT(largest, 0.01f);
    EXPECT_LE(largest, 0.5f + 1e-3f);
}

} // namespace
