/*
 * Checks when a tracked object is made to show through what stands in front of it. Each test lines
 * up a camera at z = -10, an optional wall at z = -5 and the tracked object at the origin, then
 * steps the world. Results are read from two places: the component's flag for something in
 * between, and the intensity written to the tracked object's renderer.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/camera/XRayVisionActivator.hpp"
#include "engine/physics3d/BoxCollider.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "support/WorldFixture.hpp"

namespace {

using Tallowick::Wrenfall::XRayVisionActivator;

class XRayVisionActivatorTest : public support::WorldFixture {};

// Follows one object through a whole cycle: hidden behind a wall, fully shown through it, then
// back in the open.
TEST_F(XRayVisionActivatorTest, ObjectBehindAWallGainsIntensityGraduallyAndLosesItInTheOpen) {
    engine::GameObject* tracked = Create("Enemy");
    tracked->transform->SetPosition({0.0f, 0.0f, 0.0f});
    auto* renderer = tracked->AddComponent<engine::MeshRenderer>();
    engine::GameObject* wall = Create("Wall");
    wall->transform->SetPosition({0.0f, 0.0f, -5.0f});
    wall->AddComponent<engine::BoxCollider>()->size = {4.0f, 4.0f, 1.0f};

    engine::GameObject* cam = Create("Camera");
    cam->transform->SetPosition({0.0f, 0.0f, -10.0f});
    // The camera is inactive while the component is added, so its start-up code runs at
    // SetActive(true), when the tracked list already has its entry.
    cam->SetActive(false);
    auto* xray = cam->AddComponent<XRayVisionActivator>();
    xray->_xRayObjects.emplace_back(tracked);
    cam->SetActive(true);

    const int id = engine::Material::PropertyToID("_XRayIntensity");
    // Reads the value back from the renderer's property block, so the test sees what the renderer
    // was given and not a number kept inside the component.
    auto intensity = [&] {
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block.GetFloat(id);
    };
    // Ten steps of 0.02 s make 0.2 s, which must leave the value strictly between 0 and 5. The 400
    // steps of 0.5 s below give it 200 s to reach exactly 5.
    Step(10, 0.02f);
    EXPECT_TRUE(xray->_thereIsSomethingBetween);
    const float early = intensity();
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 5.0f) << "rises gradually";
    Step(400, 0.5f);
    EXPECT_FLOAT_EQ(intensity(), 5.0f);

    // Immediate destruction takes the wall's collider away before the next step looks for it.
    engine::Object::DestroyImmediate(wall);
    Step(400, 0.5f);
    EXPECT_FALSE(xray->_thereIsSomethingBetween);
    EXPECT_FLOAT_EQ(intensity(), 0.0f);
}

// What stands in front of the tracked object (which has its own collider) decides whether it shows through.
TEST_F(XRayVisionActivatorTest, SeeThroughPixelsAndTheObjectItselfDoNotBlockUnreadableTexturesDo) {
    // Glass.png: one pixel with alpha 26/255.
    engine::DataFolder::SetContentPath(std::filesystem::path(WRENFALL_TESTS_DIR) / "core/camera/data");
    struct Case {
        const char* wallTexture;
        bool blocked;
    };
    // The first case has only the tracked object's own collider in the way, the second a wall
    // whose pixel is about 10% opaque (26/255), the third a wall whose texture can't be found.
    // Only the last one counts as blocking.
    for (const Case& c : {Case{nullptr, false}, Case{"Glass", false}, Case{"NoSuchTexture", true}}) {
        SCOPED_TRACE(c.wallTexture ? c.wallTexture : "no wall");
        engine::GameObject* tracked = Create("Enemy");
        tracked->AddComponent<engine::BoxCollider>()->size = {1.0f, 1.0f, 1.0f};
        auto* renderer = tracked->AddComponent<engine::MeshRenderer>();
        engine::GameObject* wall = nullptr;
        if (c.wallTexture) {
            wall = Create("Sprite");
            wall->transform->SetPosition({0.0f, 0.0f, -5.0f});
            wall->AddComponent<engine::BoxCollider>()->size = {4.0f, 4.0f, 0.1f};
            auto material = std::make_shared<engine::Material>();
            material->SetTexture("_MainTex", c.wallTexture);
            wall->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        }
        engine::GameObject* cam = Create("Camera");
        cam->transform->SetPosition({0.0f, 0.0f, -10.0f});
        cam->SetActive(false);
        auto* xray = cam->AddComponent<XRayVisionActivator>();
        xray->_xRayObjects.emplace_back(tracked);
        cam->SetActive(true);
        // The value starts between the two outcomes, so a single step shows its direction: above
        // 2.5 when blocked, below when not. It is set after activation because the entry has to
        // exist by then.
        xray->_intensityValues[0] = 0.5f;
        Step(1, 0.5f);
        EXPECT_EQ(xray->_thereIsSomethingBetween, c.blocked);
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        const float value = block.GetFloat(engine::Material::PropertyToID("_XRayIntensity"));
        if (c.blocked)
            EXPECT_GT(value, 2.5f);
        else
            EXPECT_LT(value, 2.5f);
        // The component is switched off and stepped once before its tracked object is destroyed.
        xray->_isActive = false;
        Step(1);
        engine::Object::DestroyImmediate(cam);
        engine::Object::DestroyImmediate(tracked);
        // The next case uses the same positions, so a wall left behind would stand in front of its
        // camera too.
        if (wall) engine::Object::DestroyImmediate(wall);
    }
    engine::Resources::UnloadUnusedAssets();
}

} // namespace
