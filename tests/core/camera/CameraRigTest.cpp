/*
 * Runs the camera rig template in a small world and checks where the main camera ends up. The
 * player's position drives the rig, and the camera has to match the rig, not the player. The
 * single test goes from the first frame through a long follow to the level's edge, each stage
 * starting from the state the last one left.
 */
#include <gtest/gtest.h>

#include "core/camera/CameraFollowPOI.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/render/VirtualCamera.hpp"
#include "engine/resources/Resources.hpp"
#include "support/WorldFixture.hpp"

namespace {

using namespace Tallowick::Wrenfall;
using engine::Vector3;

class CameraRigTest : public support::WorldFixture {};

// The story camera: CameraFollowPOI moves the rig, whose virtual camera keeps
// the player as its target but puts the main camera where the rig is.
TEST_F(CameraRigTest, TheMainCameraFollowsTheRigWithItsZoomAndLevelClamp) {
    engine::GameObject* player = Create("Player2D");
    player->transform->SetPosition({2.0f, 1.0f, 0.0f});
    engine::GameObject* rigObject =
        engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("templates/CameraRig"));
    ASSERT_NE(rigObject, nullptr);
    rigObject->GetComponent<CameraFollowPOI>()->m_playerObj = player;
    auto* vcam = rigObject->GetComponent<engine::VirtualCamera>();
    ASSERT_NE(vcam, nullptr);
    // What the player character does on start.
    vcam->SetFollow(player->transform);
    engine::Camera* camera = engine::Camera::GetMain();
    ASSERT_NE(camera, nullptr);
    // Starts away from the 7 expected below, so the zoom check passes only if the rig changes the
    // size.
    camera->orthographicSize = 12.0f;

    // One step is enough to reach the player's x and y. The player stands at z = 0, so the -10
    // doesn't come from it.
    Step(1);
    EXPECT_EQ(camera->transform->GetPosition(), Vector3(2.0f, 1.0f, -10.0f));

    // The rig may still be up to 0.05 short of the player after 300 steps, but the camera must
    // equal the rig exactly.
    player->transform->SetPosition({20.0f, 3.0f, 0.0f});
    Step(300);
    const Vector3 rig = rigObject->transform->GetPosition();
    EXPECT_NEAR(rig.x, 20.0f, 0.05f);
    EXPECT_EQ(camera->transform->GetPosition(), rig);
    EXPECT_NEAR(camera->orthographicSize, 7.0f, 1e-3f) << "the rig's base zoom shows";
    EXPECT_EQ(vcam->GetFollow(), player->transform);

    // The target lies far past the edge, so both rig and camera have to stop at 135 instead of
    // going on to 400.
    player->transform->SetPosition({400.0f, 3.0f, 0.0f});
    Step(300);
    EXPECT_FLOAT_EQ(rigObject->transform->GetPosition().x, 135.0f) << "the level's right edge";
    EXPECT_FLOAT_EQ(camera->transform->GetPosition().x, 135.0f);
}

} // namespace
