#include <gtest/gtest.h>

#include "core/camera/CameraShake.hpp"
#include "core/camera/CameraZoom.hpp"
#include "core/camera/VirtualCameraShake.hpp"
#include "support/WorldFixture.hpp"

namespace {

using namespace Tallowick::Wrenfall;

class CameraEffectsTest : public support::WorldFixture {};

TEST_F(CameraEffectsTest, CurveShakeStaysWithinTheCurveForItsTimeThenStops) {
    auto* shake = Create("Cam")->AddComponent<CameraShake>();
    shake->m_shakeCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    shake->SetShakeIntensity(0.5f);
    bool moved = false;
    for (int i = 0; i < 25; ++i) {
        Step(1, 0.02f);
        const engine::Vector3 p = shake->transform->GetLocalPosition();
        for (float c : {p.x, p.y, p.z}) ASSERT_LE(std::fabs(c), 1.0f);
        moved = moved || p != engine::Vector3::zero;
    }
    EXPECT_TRUE(moved);
    const engine::Vector3 last = shake->transform->GetLocalPosition();
    Step(10, 0.02f);
    EXPECT_EQ(shake->transform->GetLocalPosition(), last) << "the last offset stays";
}

TEST_F(CameraEffectsTest, VirtualShakeWithDefaultsRunsThreeTenthsOfASecond) {
    engine::GameObject* go = Create("CM vcam");
    go->AddComponent<engine::VirtualCamera>();
    auto* noise = go->AddComponent<engine::VirtualCameraNoise>();
    auto* shake = go->AddComponent<VirtualCameraShake>();
    Step(1);
    shake->Shake(0.0f, 0.0f, 0.0f);
    Step(1);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 1.2f);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 2.0f);
    Step(16);
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 2.0f) << "the frequency is left";
}

TEST_F(CameraEffectsTest, ZoomReachesItsValueAndASecondCallRestartsFromTheCurrentSize) {
    engine::GameObject* cam = Create("Main Camera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 10.0f;
    auto* zoom = cam->AddComponent<CameraZoom>();
    zoom->m_camera = camera;
    zoom->m_easingCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Step(1, 0.01f);
    zoom->ChangeZoom(6.0f, 0.1f);
    Step(5, 0.01f);
    const float halfway = camera->orthographicSize;
    EXPECT_GT(halfway, 6.0f);
    EXPECT_LT(halfway, 10.0f);
    zoom->ChangeZoom(2.0f);
    EXPECT_FLOAT_EQ(zoom->m_currentZoom, halfway);
    Step(10, 0.01f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2.0f);
}

} // namespace
