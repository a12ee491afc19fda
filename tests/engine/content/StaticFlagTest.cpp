/*
 * Loads a scene from JSON and checks which objects carry the static mark, then clones one to see
 * that the copy keeps it. The mark can come from the scene entry, from a placed template or from
 * an override on an object inside that template.
 */
#include "ContentFixture.hpp"

#include "engine/content/Instantiate.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/scene/SceneManager.hpp"

#include <gtest/gtest.h>

namespace {

class StaticFlagTest : public contenttest::ContentFixture {};

TEST_F(StaticFlagTest, ContentMarksObjectsStaticAndCopiesKeepTheMark) {
    Write("scenes/Scenery.json", R"({"roots": [
        {"name": "Hills", "static": true},
        {"name": "Cloud"},
        {"name": "Odd", "static": "yes"},
        {"template": "templates/Rock", "name": "PlacedRock"},
        {"template": "templates/Rock", "name": "MovedRock", "overrides": [{"path": "Pebble", "static": false}]}]})");
    Write("templates/Rock.json", R"({"template": {"name": "Rock", "static": true,
        "children": [{"name": "Pebble", "static": true}]}})");
    ASSERT_TRUE(engine::SceneManager::LoadScene("Scenery", engine::LoadSceneMode::Additive));

    EXPECT_TRUE(engine::GameObject::Find("Hills")->isStatic);
    EXPECT_FALSE(engine::GameObject::Find("Cloud")->isStatic);
    // The text "yes" is not taken as true: the object is still created, its mark stays off and a
    // log line names it.
    EXPECT_FALSE(engine::GameObject::Find("Odd")->isStatic);
    EXPECT_TRUE(Log().Contains("\"static\" of \"Odd\" is not true or false"));
    EXPECT_TRUE(engine::GameObject::Find("PlacedRock")->isStatic);
    EXPECT_TRUE(engine::GameObject::Find("PlacedRock/Pebble")->isStatic);
    EXPECT_FALSE(engine::GameObject::Find("MovedRock/Pebble")->isStatic) << "an override may clear it";

    // The copied object got its mark from the template, not from its own scene entry, and its
    // child is checked as well.
    engine::GameObject* copy = engine::Instantiate(engine::GameObject::Find("PlacedRock"));
    EXPECT_TRUE(copy->isStatic);
    EXPECT_TRUE(copy->transform->GetChild(0)->gameObject->isStatic);
}

} // namespace
