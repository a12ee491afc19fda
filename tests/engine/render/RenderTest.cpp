/*
 * Checks the rendering components by their numbers and state, without drawing anything. The tests
 * build objects in a fixture world, advance it with Step where time matters, and compare
 * positions, counts or log lines with values worked out by hand. Cameras are checked for
 * coordinate conversion, choice of the main one and easing with shake; particles, lines and trails
 * for how their points live and expire; materials and textures for copying and sampling. Screen
 * size is shared static state, so it is reset before each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/render/VirtualCamera.hpp"
#include "engine/render/VirtualCameraNoise.hpp"
#include "support/WorldFixture.hpp"

using namespace engine;

namespace {

class RenderTest : public support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // One test changes the resolution, and the expected values elsewhere assume the 1280 by
        // 720 default.
        Screen::Reset();
    }
    // The tag is what makes this camera eligible as the main one. The default position is 10 units
    // back on z, so points at z 0 have a screen depth of 10.
    Camera* MainCamera(Vector3 at = {0, 0, -10}) {
        GameObject* o = Create("Main Camera");
        o->tag = "MainCamera";
        o->transform->SetPosition(at);
        return o->AddComponent<Camera>();
    }
};

TEST_F(RenderTest, CameraWorldScreenRoundTripAndAspect) {
    Camera* cam = MainCamera({2, 1, -10});
    cam->orthographicSize = 5.0f;
    EXPECT_FLOAT_EQ(cam->GetAspect(), 1280.0f / 720.0f);
    // The camera's centre is the screen's centre; the top edge is size units up.
    EXPECT_EQ(cam->WorldToScreenPoint({2, 1, 0}), Vector3(640, 360, 10));
    // A half-height of 5 units covers 360 pixels, which is 72 pixels a unit. y 6 is 5 above the
    // camera, so 360 + 5 * 72 = 720.
    EXPECT_EQ(cam->WorldToScreenPoint({2, 6, 0}), Vector3(640, 720, 10));
    const Vector3 world(-3.5f, 2.25f, 4.0f);
    const Vector3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(world));
    EXPECT_NEAR(back.x, world.x, 1e-4f);
    EXPECT_NEAR(back.y, world.y, 1e-4f);
    EXPECT_NEAR(back.z, world.z, 1e-4f);
    // Viewport (0,0) is the lower left corner: half the width is 5 * 16 / 9, about 8.89, left of x
    // 2, and y is 1 - 5 = -4. The depth of 10 is counted from the camera at z -10.
    EXPECT_EQ(cam->ViewportToWorldPoint({0, 0, 10}), Vector3(2 - 5 * 1280.0f / 720.0f, -4, 0));

    cam->SetAspect(2.0f);
    // With an aspect of 2 the half-width is 10, so the upper right corner is at 2 + 10 and 1 + 5.
    EXPECT_EQ(cam->ViewportToWorldPoint({1, 1, 10}), Vector3(12, 6, 0));
    Screen::SetResolution(800, 800, false);
    // An aspect set by hand outlasts a change of resolution; only ResetAspect makes the camera
    // follow the screen again, here 800 / 800.
    EXPECT_FLOAT_EQ(cam->GetAspect(), 2.0f);
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->GetAspect(), 1.0f);
    // A zero dimension is refused and the previous size stays in force.
    EXPECT_FALSE(Screen::SetResolution(0, 100, true));
    EXPECT_EQ(Screen::width, 800);
}

TEST_F(RenderTest, MainCameraIsTheFirstEnabledTaggedOne) {
    Create("Other")->AddComponent<Camera>();
    // An enabled camera without the tag doesn't count, even when it is the only one.
    EXPECT_EQ(Camera::GetMain(), nullptr);
    Camera* first = MainCamera();
    Camera* second = MainCamera();
    EXPECT_EQ(Camera::GetMain(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::GetMain(), second);
    // Deactivating the object rules its camera out just as disabling the component does.
    second->gameObject->SetActive(false);
    EXPECT_EQ(Camera::GetMain(), nullptr);
}

TEST_F(RenderTest, ParticlePlayStopClearAndCounts) {
    GameObject* o = Create("Sparks");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.startLifetime = 1.0f;
    ps->emission.rateOverTime = 50.0f;
    // Brings the system to a known empty state before the counting starts.
    ps->Stop();
    ps->Clear();
    EXPECT_FALSE(ps->IsPlaying());

    ps->Play();
    Step(5, 0.1f); // 50 a second for half a second
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsEmitting());
    // 50 * 0.5 is 25, and with a lifetime of 1 second none has expired yet. The tolerance allows
    // for one particle more or less from rounding.
    EXPECT_NEAR(ps->GetParticleCount(), 25, 1);

    ps->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    EXPECT_FALSE(ps->IsEmitting());
    const int alive = ps->GetParticleCount();
    Step(1, 0.1f);
    EXPECT_EQ(ps->GetParticleCount(), alive) << "stopping keeps the live particles";
    EXPECT_TRUE(ps->IsAlive());
    // Together with the step above this makes 1.1 seconds since emission stopped, longer than the
    // 1 second lifetime, so even the youngest particle is gone.
    Step(10, 0.1f);
    EXPECT_EQ(ps->GetParticleCount(), 0);
    EXPECT_TRUE(ps->IsStopped());

    ps->Play();
    Step(2, 0.1f);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->GetParticleCount(), 0);

    // Particles move along the emitter's forward axis and can be edited in place.
    ps->main.maxParticles = 3;
    // Emit works on a stopped system but respects the cap, so 10 asked for gives 3.
    ps->Emit(10);
    EXPECT_EQ(ps->GetParticleCount(), 3);
    std::vector<Particle> live;
    ASSERT_EQ(ps->GetParticles(live), 3);
    // A particle handed back with no lifetime left is dropped by SetParticles, which takes the
    // count from 3 to 2.
    live[0].remainingLifetime = 0.0f;
    ps->SetParticles(live);
    EXPECT_EQ(ps->GetParticleCount(), 2);
    ps->Simulate(0.1f);
    ps->GetParticles(live);
    // 0.5 units in 0.1 seconds is a speed of 5, the default here, as this test sets no start
    // speed.
    EXPECT_NEAR(live[0].position.z, 0.5f, 1e-5f);
}

TEST_F(RenderTest, ParticleStartSpeedMultiplierScalesOnlyNewParticles) {
    auto* ps = Create("Flame")->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.startSpeed = 2.0f;
    ps->Emit(1);
    // Speed is fixed when a particle is emitted: the first keeps 2, the second gets 2 * 4 = 8.
    ps->main.startSpeedMultiplier = 4.0f;
    ps->Emit(1);
    std::vector<Particle> live;
    ASSERT_EQ(ps->GetParticles(live), 2);
    EXPECT_FLOAT_EQ(live[0].velocity.z, 2.0f) << "a particle already out keeps its speed";
    EXPECT_FLOAT_EQ(live[1].velocity.z, 8.0f);
}

TEST_F(RenderTest, ParticlePlayAndStopReachChildren) {
    GameObject* parent = Create("Effect");
    auto* outer = parent->AddComponent<ParticleSystem>();
    GameObject* child = Create("Smoke");
    child->transform->SetParent(parent->transform);
    auto* inner = child->AddComponent<ParticleSystem>();
    outer->Stop();
    EXPECT_FALSE(inner->IsPlaying());
    // False limits the call to this system. Without an argument, Play and Stop reach the children
    // too.
    outer->Play(false);
    EXPECT_FALSE(inner->IsPlaying());
    outer->Play();
    EXPECT_TRUE(inner->IsPlaying());
}

TEST_F(RenderTest, MaterialCopiesArePerRenderer) {
    auto shared = std::make_shared<Material>("Toon");
    shared->SetFloat("_XRayIntensity", 0.0f);
    auto* a = Create("A")->AddComponent<SpriteRenderer>();
    auto* b = Create("B")->AddComponent<SpriteRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    a->GetMaterial()->SetFloat("_XRayIntensity", 5.0f);
    EXPECT_EQ(shared->GetFloat("_XRayIntensity"), 0.0f);
    EXPECT_EQ(a->GetMaterial()->GetFloat("_XRayIntensity"), 5.0f);
    EXPECT_EQ(b->GetSharedMaterial(), shared);
    // B's own copy starts from the shared values, not from A's change, and changing it leaves A alone.
    const auto copyOfB = b->GetMaterial();
    EXPECT_NE(copyOfB, a->GetMaterial());
    EXPECT_NE(copyOfB, shared);
    EXPECT_EQ(copyOfB->GetFloat("_XRayIntensity"), 0.0f);
    copyOfB->SetFloat("_XRayIntensity", 7.0f);
    EXPECT_EQ(a->GetMaterial()->GetFloat("_XRayIntensity"), 5.0f);
    EXPECT_EQ(b->GetMaterial()->GetFloat("_XRayIntensity"), 7.0f);
    EXPECT_EQ(shared->GetFloat("_XRayIntensity"), 0.0f);
    EXPECT_TRUE(shared->HasProperty("_XRayIntensity"));
    EXPECT_FALSE(shared->HasProperty("_Missing"));

    MaterialPropertyBlock block;
    b->GetPropertyBlock(block);
    // Written by numeric id and read back by name below, so both must lead to the same property.
    // Reading the block first and setting it afterwards is how a single value is changed.
    block.SetFloat(Material::PropertyToID("_XRayIntensity"), 2.5f);
    b->SetPropertyBlock(block);
    MaterialPropertyBlock read;
    b->GetPropertyBlock(read);
    EXPECT_EQ(read.GetFloat("_XRayIntensity"), 2.5f);
}

TEST_F(RenderTest, TexturePixelsAndBilinearReads) {
    Texture2D t(2, 2, Color::clear);
    t.SetPixel(1, 1, Color(1, 1, 1, 1));
    EXPECT_EQ(t.GetPixel(1, 1).a, 1.0f);
    EXPECT_EQ(t.GetPixel(5, -3), t.GetPixel(1, 0)) << "clamped to the edge";
    // The centre lies midway between the four texels. One has alpha 1 and three have 0, giving
    // 0.25.
    EXPECT_NEAR(t.GetPixelBilinear(0.5f, 0.5f).a, 0.25f, 1e-5f);
    EXPECT_NEAR(t.GetPixelBilinear(1.0f, 1.0f).a, 1.0f, 1e-5f);
    EXPECT_EQ(Texture2D().GetPixelBilinear(0.5f, 0.5f), Color::clear);
    EXPECT_EQ(Texture2D::LoadImageFile("/nonexistent.png"), nullptr);
    EXPECT_TRUE(Log().Contains("could not be read"));
}

TEST_F(RenderTest, LineAndTrailKeepTheirPoints) {
    GameObject* o = Create("Beam");
    o->transform->SetPosition({1, 0, 0});
    auto* line = o->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {3, 4, 0});
    // With two positions the valid indexes are 0 and 1. The bad write is logged and the points
    // already set are kept.
    line->SetPosition(2, {9, 9, 9});
    EXPECT_TRUE(Log().Contains("out of bounds"));
    EXPECT_EQ(line->GetPosition(1), Vector3(3, 4, 0));
    line->useWorldSpace = false;
    // Points now count as local to the object at x 1, so (3,4,0) becomes (4,4,0).
    EXPECT_EQ(line->GetWorldPosition(1), Vector3(4, 4, 0));

    auto* trail = Create("Dash")->AddComponent<TrailRenderer>();
    trail->time = 0.1f;
    for (int i = 0; i < 3; ++i) {
        trail->transform->SetPosition({static_cast<float>(i), 0, 0});
        Step(1, 0.04f);
    }
    // One point is laid per step; the oldest is about 0.08 seconds old, still within the 0.1
    // second limit.
    EXPECT_EQ(trail->GetPositionCount(), 3);
    trail->emitting = false;
    // With emission off the points only age. After 0.08 seconds more they are about 0.16, 0.12 and
    // 0.08 old, so one remains.
    Step(2, 0.04f);
    EXPECT_EQ(trail->GetPositionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->GetPositionCount(), 0);
}

TEST_F(RenderTest, VirtualCameraEasesTheMainCameraOntoItsTargetAndShakes) {
    Camera* cam = MainCamera({0, 0, -10});
    GameObject* target = Create("Player");
    auto* rig = cam->gameObject->AddComponent<VirtualCamera>();
    rig->SetFollow(target->transform);
    Step(1, 0.02f);
    // The target is at z 0, yet the camera stays at -10: following moves it sideways but keeps its
    // depth.
    EXPECT_EQ(cam->transform->GetPosition(), Vector3(0, 0, -10));

    target->transform->SetPosition({10, 0, 0});
    Step(1, 0.1f);
    // After one short step the camera must be on its way, neither still at 0 nor already at 10.
    // The 3 seconds that follow let it settle.
    const float x = cam->transform->GetPosition().x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 10.0f);
    Step(30, 0.1f);
    EXPECT_NEAR(cam->transform->GetPosition().x, 10.0f, 1e-3f);

    auto* noise = cam->gameObject->AddComponent<VirtualCameraNoise>();
    noise->amplitudeGain = 1.2f;
    ASSERT_EQ(rig->GetNoise(), noise);
    float largest = 0.0f;
    // A single frame's wobble may be close to zero, so the largest deviation over 50 frames is
    // compared. It must be noticeable but no more than the amplitude of 1.2.
    for (int i = 0; i < 50; ++i) {
        Step(1, 0.02f);
        largest = std::max(largest, std::fabs(cam->transform->GetPosition().x - 10.0f));
    }
    EXPECT_GT(largest, 0.05f);
    EXPECT_LE(largest, 1.2f + 1e-3f);
    // Without amplitude the camera is back on its target after one step, so the shake has not
    // built up in the followed position.
    noise->amplitudeGain = 0.0f;
    Step(1, 0.02f);
    EXPECT_NEAR(cam->transform->GetPosition().x, 10.0f, 1e-3f);
}

} // namespace
