/*
 * Checks the camera effects one by one on bare objects, then the shake again inside the authored
 * rig. Each effect is started by a call, directly or by operation name, and then advances with the
 * frames, so the checks step the world and read the transform, the noise gains or the camera size.
 * Frame lengths are given where a running time has to be hit.
 */
#include <gtest/gtest.h>

#include "core/camera/CameraFollowPOI.hpp"
#include "core/camera/CameraShake.hpp"
#include "core/camera/CameraShakeRotation.hpp"
#include "core/camera/CameraZoom.hpp"
#include "core/camera/FollowPoint.hpp"
#include "core/camera/VirtualCameraShake.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/resources/Resources.hpp"
#include "support/WorldFixture.hpp"

namespace {

using namespace Tallowick::Wrenfall;

class CameraEffectsTest : public support::WorldFixture {};

TEST_F(CameraEffectsTest, CurveShakeStaysWithinTheCurveForItsTimeThenStops) {
    auto* shake = Create("Cam")->AddComponent<CameraShake>();
    // A curve that stays at 1 makes the limit for each axis 1 throughout.
    shake->m_shakeCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    shake->SetShakeIntensity(0.5f);
    bool moved = false;
    // 25 frames of 0.02 s make 0.5 s, after which ten more frames must not change the offset.
    for (int i = 0; i < 25; ++i) {
        Step(1, 0.02f);
        const engine::Vector3 p = shake->transform->GetLocalPosition();
        for (float c : {p.x, p.y, p.z}) ASSERT_LE(std::fabs(c), 1.0f);
        // Gathered over all frames, since the offset of a single frame could happen to be zero.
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
    // Zeros ask for the defaults, which show up as an amplitude of 1.2 and a frequency of 2.
    shake->Shake(0.0f, 0.0f, 0.0f);
    Step(1);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 1.2f);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 2.0f);
    Step(16);
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 2.0f) << "the frequency is left";
    shake->SetShakeAmplitude(0.7f);
    shake->SetShakeFrequency(3.0f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.7f) << "written at once";
    EXPECT_FLOAT_EQ(noise->frequencyGain, 3.0f);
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
    // Half of the 0.1 s has passed, so the size is still between 10 and 6 when the second zoom
    // cuts in.
    Step(5, 0.01f);
    const float halfway = camera->orthographicSize;
    EXPECT_GT(halfway, 6.0f);
    EXPECT_LT(halfway, 10.0f);
    // Gives no duration, yet has to arrive within the ten frames of 0.01 s below. It starts from
    // the size reached so far, so the view doesn't jump back to 10 or on to 6.
    zoom->ChangeZoom(2.0f);
    EXPECT_FLOAT_EQ(zoom->m_currentZoom, halfway);
    Step(10, 0.01f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2.0f);
}

TEST_F(CameraEffectsTest, EventsReachTheEffectsByName) {
    engine::GameObject* cam = Create("Main Camera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 10.0f;
    auto* shake = cam->AddComponent<CameraShake>();
    auto* turn = cam->AddComponent<CameraShakeRotation>();
    auto* zoom = cam->AddComponent<CameraZoom>();
    zoom->m_camera = camera;
    zoom->m_easingCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_TRUE(shake->CallOperation("SetShakeIntensity", 0.5f));
    // An int argument is accepted for the float intensity and arrives as 2.0.
    EXPECT_TRUE(turn->CallOperation("SetShakeIntensity", 2));
    EXPECT_TRUE(zoom->CallOperation("ChangeZoom", 6.0f));
    EXPECT_FLOAT_EQ(shake->m_intensity, 0.5f);
    EXPECT_FLOAT_EQ(turn->m_intensity, 2.0f);
    Step(10, 0.01f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.0f);
}

TEST_F(CameraEffectsTest, FollowPointGluesWithATenthOfTheOffsetAndLogsWithoutAPoint) {
    engine::GameObject* point = Create("Point");
    point->transform->SetPosition({1.0f, 2.0f, 3.0f});
    point->transform->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 30.0f));
    engine::GameObject* follower = Create("Follower");
    // The component is added while the object is inactive, so that it wakes without a point when
    // the object is switched on, which is what logs the line.
    follower->SetActive(false);
    auto* follow = follower->AddComponent<FollowPoint>();
    follower->SetActive(true);
    EXPECT_TRUE(Log().Contains("No transform to follow: Follower"));

    follow->_positionOffset = {10.0f, 0.0f, -20.0f};
    follow->_rotationOffset = {0.0f, 0.0f, 15.0f};
    follow->SetFollowPoint(point->transform);
    // Moved after the point was handed over, to show that its position is read anew in the step.
    point->transform->SetPosition({5.0f, 2.0f, 3.0f});
    StepFixed();
    const engine::Vector3 p = follower->transform->GetPosition();
    // 5 + 10 / 10 = 6, and for z 3 - 20 / 10 = 1. The offset isn't turned with the point: a turn
    // of 30 degrees would put x near 5.87. The rotation offset counts in full, 30 + 15 = 45.
    EXPECT_NEAR(p.x, 6.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, 1.0f, 1e-5f);
    EXPECT_NEAR(follower->transform->GetEulerAngles().z, 45.0f, 1e-3f);
}

TEST_F(CameraEffectsTest, RigTemplateShakesThroughItsVirtualCamera) {
    engine::GameObject* player = Create("Player2D");
    player->transform->SetPosition({2.0f, 1.0f, 0.0f});
    engine::GameObject* rigObject = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("templates/CameraRig"));
    ASSERT_NE(rigObject, nullptr);
    auto* rig = rigObject->GetComponent<CameraFollowPOI>();
    ASSERT_NE(rig, nullptr);
    // Set before the first frame, in which the rig places itself at the player, 10 units back in
    // z.
    rig->m_playerObj = player;
    auto* shake = rigObject->GetComponentInChildren<VirtualCameraShake>();
    ASSERT_NE(shake, nullptr);
    Step(1);
    ASSERT_TRUE(shake->virtualCameraNoise);
    EXPECT_EQ(rigObject->transform->GetPosition(), engine::Vector3(2.0f, 1.0f, -10.0f));
    shake->Shake(0.1f, 0.5f, 0.0f);
    Step(1);
    EXPECT_FLOAT_EQ(shake->virtualCameraNoise->amplitudeGain, 0.5f);
    Step(10);
    EXPECT_EQ(shake->virtualCameraNoise->amplitudeGain, 0.0f);
    // Anything above information level fails, so the template has to come with its references
    // complete.
    for (const auto& line : Log().Lines()) EXPECT_EQ(line.severity, engine::LogSeverity::Information) << line.text;
}

} // namespace
