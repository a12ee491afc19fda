#include <gtest/gtest.h>

#include "core/camera/XRayVisionActivator.hpp"
#include "engine/physics3d/BoxCollider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "support/WorldFixture.hpp"

namespace {

using Tallowick::Wrenfall::XRayVisionActivator;

class XRayVisionActivatorTest : public support::WorldFixture {};

TEST_F(XRayVisionActivatorTest, ObjectBehindAWallGainsIntensityGraduallyAndLosesItInTheOpen) {
    engine::GameObject* tracked = Create("Enemy");
    tracked->transform->SetPosition({0.0f, 0.0f, 0.0f});
    auto* renderer = tracked->AddComponent<engine::MeshRenderer>();
    engine::GameObject* wall = Create("Wall");
    wall->transform->SetPosition({0.0f, 0.0f, -5.0f});
    wall->AddComponent<engine::BoxCollider>()->size = {4.0f, 4.0f, 1.0f};

    engine::GameObject* cam = Create("Camera");
    cam->transform->SetPosition({0.0f, 0.0f, -10.0f});
    cam->SetActive(false);
    auto* xray = cam->AddComponent<XRayVisionActivator>();
    xray->_xRayObjects.emplace_back(tracked);
    cam->SetActive(true);

    const int id = engine::Material::PropertyToID("_XRayIntensity");
    auto intensity = [&] {
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block.GetFloat(id);
    };
    Step(10, 0.02f);
    EXPECT_TRUE(xray->_thereIsSomethingBetween);
    const float early = intensity();
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 5.0f) << "rises gradually";
    Step(400, 0.5f);
    EXPECT_FLOAT_EQ(intensity(), 5.0f);

    engine::Object::DestroyImmediate(wall);
    Step(400, 0.5f);
    EXPECT_FALSE(xray->_thereIsSomethingBetween);
    EXPECT_FLOAT_EQ(intensity(), 0.0f);
}

} // namespace
