// Every object answers "SetActive" by name, so an authored button shows a
// hidden panel (which has not woken yet) and hides another.

#include <gtest/gtest.h>

#include "engine/content/ContentLoader.hpp"
#include "engine/ui/Button.hpp"
#include "support/WorldFixture.hpp"

namespace {

using namespace engine;

class SetActiveByName : public support::WorldFixture {};

TEST_F(SetActiveByName, AuthoredButtonShowsAHiddenPanelAndHidesAnother) {
    Scene* scene = World().CreateScene("Panels");
    // Both onClick entries target an object's id rather than a component's, so the operation has
    // to be found on the GameObject itself.
    ASSERT_TRUE(ContentLoader::BuildScene(World(), *scene, ContentJson::parse(R"({"roots": [
      {"id": "menu", "name": "Menu"},
      {"id": "panel", "name": "Panel", "active": false},
      {"name": "Open", "components": [{"type": "Button", "id": "open", "fields": {"onClick": [
         {"target": "panel", "operation": "SetActive", "bool": true},
         {"target": "menu", "operation": "SetActive", "bool": false}]}}]}
    ]})"),
                                          "scene \"Panels\""));
    EXPECT_FALSE(Log().Contains("no such operation"));
    // The menu is looked up before the press hides it, and the panel only after the press has
    // shown it. The menu pointer stays usable because hiding an object does not destroy it.
    GameObject* menu = GameObject::Find("Menu");
    Button* open = GameObject::Find("Open")->GetComponent<Button>();
    // One press runs both entries; the log must not report either of them as skipped.
    open->Press();
    EXPECT_FALSE(menu->IsActiveSelf());
    GameObject* panel = GameObject::Find("Panel");
    ASSERT_NE(panel, nullptr) << "shown";
    EXPECT_TRUE(panel->IsActiveInHierarchy());
    EXPECT_FALSE(Log().Contains("skipped"));
}

} // namespace
