#include <gtest/gtest.h>

#include "core/camera/CameraFollowPOI.hpp"
#include "core/camera/PointOfInterest.hpp"
#include "support/WorldFixture.hpp"

namespace {

using Tallowick::Wrenfall::CameraFollowPOI;
using Tallowick::Wrenfall::PointOfInterest;
using engine::Vector3;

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
    rig->m_objectToFollow = player;
    const Vector3 target = rig->PointOfInterestBlend({3.0f, 2.0f, -10.0f});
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
    EXPECT_NEAR(rig->m_zoom, 10.19f, 1e-4f);
    EXPECT_FLOAT_EQ(target.x, 3.0f) << "outside the 5-unit radius";
    rig->ChangeCameraZoom(6.0f);
    rig->PointOfInterestBlend({3.0f, 2.0f, -10.0f});
    EXPECT_NEAR(rig->m_zoom, 6.19f, 1e-4f);
}

TEST_F(CameraFollowPOITest, RigNeverLeavesTheLevelClamp) {
    Step(1);
    rig->m_levelClampValues = {-1.0f, 4.0f};
    player->transform->SetPosition({50.0f, 2.0f, 0.0f});
    Step(300);
    EXPECT_FLOAT_EQ(rig->transform->GetPosition().x, 4.0f);
}

} // namespace
