/*
 * Covers two unrelated parts of rendering: the scale and offset a material keeps for its main
 * texture, and which renderers a static batch takes in. The material is followed from its defaults
 * through a JSON asset to a renderer's private copy.
 */
#include "../content/ContentFixture.hpp"

#include "engine/GameObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/StaticBatchingUtility.hpp"
#include "engine/resources/Resources.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;

class MaterialTextureTest : public contenttest::ContentFixture {};

TEST_F(MaterialTextureTest, MainTexScaleAndOffsetDefaultSetLoadAndCopy) {
    engine::Material plain;
    EXPECT_EQ(plain.GetTextureScale("_MainTex"), Vector2(1.0f, 1.0f));
    EXPECT_EQ(plain.GetTextureOffset("_MainTex"), Vector2(0.0f, 0.0f));
    plain.SetTextureOffset("_MainTex", {0.25f, 0.5f});
    EXPECT_EQ(plain.GetTextureScale("_MainTex"), Vector2(1.0f, 1.0f)) << "adding an offset keeps the full scale";
    EXPECT_TRUE(plain.GetMainTexture().empty());

    // Only the scale is given, so the offset checked below has to fall back to zero.
    Write("materials/Sheet.json", R"({"asset": "Material", "fields": {"textures": [
        {"name": "_MainTex", "path": "sprites/sheet", "scale": [0.5, 0.25]}]}})");
    auto sheet = engine::Resources::Load<engine::Material>("materials/Sheet");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->GetTextureScale("_MainTex"), Vector2(0.5f, 0.25f));
    EXPECT_EQ(sheet->GetTextureOffset("_MainTex"), Vector2(0.0f, 0.0f));

    // A renderer's own copy moves its cell without touching the shared material.
    auto* mesh = Create("Quad")->AddComponent<engine::MeshRenderer>();
    mesh->SetSharedMaterial(sheet);
    // GetMaterial gives this renderer a copy of its own, and later calls return that same copy;
    // otherwise the offset set here would be lost before the next line reads it. The copy also
    // takes over the texture path.
    mesh->GetMaterial()->SetTextureOffset("_MainTex", {0.5f, 0.75f});
    EXPECT_EQ(mesh->GetMaterial()->GetTextureOffset("_MainTex"), Vector2(0.5f, 0.75f));
    EXPECT_EQ(mesh->GetMaterial()->GetMainTexture(), "sprites/sheet");
    EXPECT_EQ(sheet->GetTextureOffset("_MainTex"), Vector2(0.0f, 0.0f));
}

TEST_F(MaterialTextureTest, StaticBatchingCombinesTheRenderersBelowTheRootOnly) {
    engine::GameObject* root = Create("Scenery");
    auto* own = root->AddComponent<engine::MeshRenderer>();
    engine::GameObject* tree = Create("Tree");
    tree->transform->SetParent(root->transform);
    auto* leaves = tree->AddComponent<engine::MeshRenderer>();
    engine::GameObject* hidden = Create("Bush");
    // Hangs below the tree, not the root, so the batch has to reach grandchildren as well as
    // direct children.
    hidden->transform->SetParent(tree->transform);
    hidden->SetActive(false);
    auto* bush = hidden->AddComponent<engine::MeshRenderer>();

    engine::StaticBatchingUtility::Combine(root);
    // Combining starts below the given object, so a renderer on the root itself stays out.
    EXPECT_FALSE(own->IsPartOfStaticBatch());
    EXPECT_TRUE(leaves->IsPartOfStaticBatch());
    EXPECT_TRUE(bush->IsPartOfStaticBatch()) << "inactive children are combined too";
}

} // namespace
