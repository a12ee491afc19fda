/*
 * Drives the camera rig frame by frame and checks where it goes and which zoom it settles on. In
 * its first frame the rig jumps to its target, and later it eases after it, so the checks on
 * resting places run for hundreds of frames. The points of interest are checked by calling the
 * blend directly, which returns the target position and leaves the wanted zoom in the rig.
 */
#include <gtest/gtest.h>

#include "core/camera/CameraFollowPOI.hpp"
#include "core/camera/PointOfInterest.hpp"
#include "core/player/PlayerController.hpp"
#include "support/WorldFixture.hpp"

namespace {

using Tallowick::Wrenfall::CameraFollowPOI;
using Tallowick::Wrenfall::PointOfInterest;
using engine::Vector3;

// A camera of size 10, a player at (3, 2) and a rig that refers to both the player and its own
// object as the anchor.
class CameraFollowPOITest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        engine::GameObject* cam = Create("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 10.0f;
        player = Create("Player2D");
        player->transform->SetPosition({3.0f, 2.0f, 0.0f});
        engine::GameObject* rigObject = Create("CameraRig");
        // Kept inactive until the player and the anchor are set, so the rig doesn't wake without
        // them and fall back to itself.
        rigObject->SetActive(false);
        rig = rigObject->AddComponent<CameraFollowPOI>();
        rig->m_playerObj = player;
        rig->m_cameraAnchor = rigObject;
        rigObject->SetActive(true);
    }
    engine::Camera* camera = nullptr;
    engine::GameObject* player = nullptr;
    CameraFollowPOI* rig = nullptr;
};

TEST_F(CameraFollowPOITest, StartsAtThePlayerAndEasesAfterItWhileTheZoomSettles) {
    Step(1);
    EXPECT_EQ(rig->transform->GetPosition(), Vector3(3.0f, 2.0f, -10.0f));
    player->transform->SetPosition({8.0f, 2.0f, 0.0f});
    Step(1);
    const float first = rig->transform->GetPosition().x;
    EXPECT_GT(first, 3.0f);
    EXPECT_LT(first, 8.0f);
    Step(200);
    EXPECT_NEAR(rig->transform->GetPosition().x, 8.0f, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(rig->m_zoom, 10.0f);
}

TEST_F(CameraFollowPOITest, WeightedPointUnderThePlayerZoomsAndPullsTheTarget) {
    Step(1);
    engine::GameObject* point = Create("Poi");
    point->transform->SetPosition({3.0f, 2.0f, 0.0f});
    auto* poi = point->AddComponent<PointOfInterest>();
    poi->m_pointWeight = 2;
    poi->m_zoomChange = 4.0f;
    ASSERT_EQ(rig->m_PoI.size(), 1u) << "registered itself on creation";
    // Set by hand because the blend is called here outside the rig's own frame.
    rig->m_objectToFollow = player;
    const Vector3 target = rig->PointOfInterestBlend({3.0f, 2.0f, -10.0f});
    // 10 from the camera plus the point's change of 4. The point lies exactly on the target, so
    // its weight can't shift the position.
    EXPECT_FLOAT_EQ(rig->m_zoom, 14.0f);
    EXPECT_FLOAT_EQ(target.x, 3.0f);
    EXPECT_FLOAT_EQ(target.y, 2.0f);
    EXPECT_FLOAT_EQ(target.z, -10.0f);
}

TEST_F(CameraFollowPOITest, FarPointOnlyZoomsAndCombatZoomWins) {
    Step(1);
    camera->orthographicSize = 5.0f;
    engine::GameObject* point = Create("Poi");
    point->transform->SetPosition({12.0f, 2.0f, 0.0f});
    point->AddComponent<PointOfInterest>()->m_zoomChange = 1.0f;
    rig->m_objectToFollow = player;
    const Vector3 target = rig->PointOfInterestBlend({3.0f, 2.0f, -10.0f});
    // The point is 9 units away and adds 0.19 of its change of 1. The base is still 10, although
    // the camera was set to 5 after the first frame.
    EXPECT_NEAR(rig->m_zoom, 10.19f, 1e-4f);
    EXPECT_FLOAT_EQ(target.x, 3.0f) << "outside the 5-unit radius";
    rig->ChangeCameraZoom(6.0f);
    rig->PointOfInterestBlend({3.0f, 2.0f, -10.0f});
    // The combat zoom takes the place of the 10 and the point's share is added again. The zoom is
    // worked out afresh on each call: 6.19, not 6.38.
    EXPECT_NEAR(rig->m_zoom, 6.19f, 1e-4f);
}

TEST_F(CameraFollowPOITest, RigNeverLeavesTheLevelClamp) {
    Step(1);
    // Lower and upper limit for x; the player goes far beyond the upper one, so the rig has to
    // stop at exactly 4.
    rig->m_levelClampValues = {-1.0f, 4.0f};
    player->transform->SetPosition({50.0f, 2.0f, 0.0f});
    Step(300);
    EXPECT_FLOAT_EQ(rig->transform->GetPosition().x, 4.0f);
}

TEST_F(CameraFollowPOITest, FollowsTheVehicleWithTheVehicleZoom) {
    engine::GameObject* vehicle = Create("Vehicle");
    vehicle->transform->SetPosition({20.0f, 6.0f, 0.0f});
    rig->m_vehicleZoom = 15.0f;
    // The player reference stays set, so this shows that a vehicle goes before the player.
    rig->m_vehicleObj = vehicle;
    Step(400);
    EXPECT_EQ(rig->m_objectToFollow.Get(), vehicle);
    EXPECT_NEAR(rig->transform->GetPosition().x, 20.0f, 1e-3f);
    EXPECT_NEAR(rig->transform->GetPosition().y, 6.0f, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize, 15.0f, 1e-3f);
}

TEST_F(CameraFollowPOITest, DepthModeFollowsZAndLeavesX) {
    rig->m_UseZAxisInsteadOfX = true;
    Step(1);
    player->transform->SetPosition({9.0f, 4.0f, 6.0f});
    Step(400);
    const Vector3 p = rig->transform->GetPosition();
    EXPECT_FLOAT_EQ(p.x, 3.0f);
    EXPECT_NEAR(p.y, 4.0f, 1e-3f);
    // In this mode z goes to the player's own 6, without the 10 units of distance, and x keeps the
    // value from the first frame.
    EXPECT_NEAR(p.z, 6.0f, 1e-3f);
}

TEST_F(CameraFollowPOITest, HoldsStillWhileTheCharacterIsDead) {
    auto* controller = player->AddComponent<Tallowick::Wrenfall::PlayerController>();
    Step(1);
    controller->isDead = true;
    const Vector3 held = rig->transform->GetPosition();
    player->transform->SetPosition({30.0f, 2.0f, 0.0f});
    Step(20);
    EXPECT_EQ(rig->transform->GetPosition(), held);
    controller->isDead = false;
    // Placed again because the controller has been running for twenty frames and may have moved
    // the character.
    player->transform->SetPosition({30.0f, 2.0f, 0.0f});
    Step(1);
    EXPECT_GT(rig->transform->GetPosition().x, held.x);
}

// Has no player and no anchor, which the other fixture would supply.
class CameraFollowPOIFallbackTest : public support::WorldFixture {};

TEST_F(CameraFollowPOIFallbackTest, MissingAnchorAndPlayerFallBackToTheRigWithWarnings) {
    engine::GameObject* rigObject = Create("CameraRig");
    rigObject->transform->SetPosition({4.0f, 5.0f, 0.0f});
    auto* rig = rigObject->AddComponent<CameraFollowPOI>();
    Step(3);
    EXPECT_TRUE(Log().Contains("CameraFollowPOI: There was no cameraAnchor"));
    EXPECT_TRUE(Log().Contains("CameraFollowPOI: There is no player Object in the scene"));
    EXPECT_EQ(rig->m_cameraAnchor.Get(), rigObject);
    EXPECT_EQ(rig->m_playerObj.Get(), rigObject);
    // The rig now follows itself, so x and y stay put over the three frames and only z is set to
    // -10.
    EXPECT_EQ(rigObject->transform->GetPosition(), Vector3(4.0f, 5.0f, -10.0f));
    // Twenty entries after three frames: the list is filled in advance and doesn't grow by one a
    // frame.
    EXPECT_EQ(rig->m_lastDirections.size(), 20u);
}

} // namespace
