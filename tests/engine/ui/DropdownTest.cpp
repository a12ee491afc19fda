// The drop-down: its value and caption, and the list that opens on a click.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "engine/content/ContentLoader.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Text.hpp"

namespace {

using namespace engine;

class DropdownTest : public UiFixture {
protected:
    // The box covers x 100 to 300 and y 500 to 530, and the click points below are chosen against
    // it. The caption's Image only supplies a laid-out object; it is disabled and a Text on the
    // same object shows the value.
    void SetUp() override {
        UiFixture::SetUp();
        Image* box = AddImage("Dropdown", 100, 500, 200, 30);
        dropdown = box->gameObject->AddComponent<Dropdown>();
        Image* caption = AddImage("Caption", 100, 500, 200, 30, box->gameObject);
        caption->SetEnabled(false);
        dropdown->captionText = caption->gameObject->AddComponent<Text>();
        dropdown->onValueChanged.AddListener([this](int v) { changes.push_back(v); });
    }
    // A click at a screen point, as a tap: press on one frame, release on the next.
    void Click(float x, float y) {
        // Each click installs a new source whose script counts from frame 1 again. A failed
        // assertion here leaves only Click, not the test that called it.
        auto source = std::make_shared<ScriptedInputSource>();
        ASSERT_TRUE(source->LoadText("frame 1 mousemove " + std::to_string(x) + " " + std::to_string(y) +
                                     "\nframe 2 mousedown 0\nframe 3 mouseup 0\n"));
        Input::SetSource(source);
        Step(4);
    }
    std::string Caption() const { return dropdown->captionText->text; }

    Dropdown* dropdown = nullptr;
    std::vector<int> changes;
};

TEST_F(DropdownTest, TheValueIsClampedToTheOptionsAndNotifiesOnlyWhenItChanges) {
    dropdown->SetValue(3);
    EXPECT_EQ(dropdown->GetValue(), 0) << "no options: 0";
    dropdown->AddOptions({"Alien Gun", "Balloon Gun", "Blender Gun"});
    EXPECT_EQ(Caption(), "Alien Gun");
    // 7 is clamped to 2 and notifies, 2 is then no change, -1 is clamped to 0 and notifies, and
    // the last call sets 1 silently. That leaves 2 and 0 in changes.
    dropdown->SetValue(7);
    dropdown->SetValue(2);
    dropdown->SetValue(-1);
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));
    EXPECT_EQ(dropdown->GetValue(), 1);
    EXPECT_EQ(Caption(), "Balloon Gun");
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->GetValue(), 0);
    EXPECT_EQ(Caption(), "");
}

TEST_F(DropdownTest, AClickOpensTheListAndARowPicksItsOption) {
    dropdown->AddOptions({"Alien Gun", "Balloon Gun", "Blender Gun"});
    Click(150, 515);
    ASSERT_TRUE(dropdown->IsExpanded());
    const std::vector<GameObject*> rows = dropdown->ListRows();
    ASSERT_EQ(rows.size(), 3u);
    // Rows stack below the drop-down, each its own height, with the option's text.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The rows start at y 470, 440 and 410, so the third one covers 410 to 440.
        const Rect rect = dynamic_cast<RectTransform*>(rows[i]->transform)->GetScreenRect();
        EXPECT_FLOAT_EQ(rect.y, 500.0f - 30.0f * static_cast<float>(i + 1)) << i;
        EXPECT_FLOAT_EQ(rect.x, 100.0f);
        EXPECT_EQ(rows[i]->GetComponentInChildren<Text>()->text, dropdown->GetOptions()[i]);
    }
    // The third row, drawn over the canvas's other widgets.
    AddImage("Widget Below", 100, 400, 200, 100);
    // y 425 is inside the third row but also inside the widget added after the list opened, which
    // covers 400 to 500. The pick succeeds only if the list is hit before that later sibling.
    Click(150, 425);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_EQ(Caption(), "Blender Gun");
}

TEST_F(DropdownTest, AClickBesideTheOpenListClosesItUnchanged) {
    dropdown->AddOptions({"Alien Gun", "Balloon Gun"});
    Click(150, 515);
    ASSERT_TRUE(dropdown->IsExpanded());
    // This point is outside both the box and the two rows under it, which end at y 440.
    Click(900, 100);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(changes.empty());
    Step();
    EXPECT_EQ(GameObject::Find("Dropdown List"), nullptr);
    // Not interactable: a click opens nothing.
    dropdown->interactable = false;
    Click(150, 515);
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, ContentGivesItsOptionsValueAndAuthoredCalls) {
    // The value 5 is past the last of three options and becomes 2. The captionText field names an
    // id that is declared further down, in the child, so references must be resolved after the
    // objects exist.
    Scene* scene = World().CreateScene("Dropdowns");
    ASSERT_TRUE(ContentLoader::BuildScene(World(), *scene, ContentJson::parse(R"({"roots": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"id": "picker", "name": "Picker", "components": [
          {"type": "Image"},
          {"type": "Dropdown", "fields": {"options": ["One", "Two", "Three"], "value": 5, "captionText": "caption",
             "onValueChanged": [{"target": "caption", "operation": "SetActive", "bool": false}]}}],
         "children": [{"id": "caption", "name": "Caption", "components": [{"type": "Text"}]}]}]}]})"),
                                          "scene \"Dropdowns\""));
    auto* loaded = GameObject::Find("Picker")->GetComponent<Dropdown>();
    EXPECT_EQ(loaded->GetOptions().size(), 3u);
    EXPECT_EQ(loaded->GetValue(), 2) << "clamped when loaded";
    EXPECT_EQ(loaded->captionText->text, "Three");
    // Going from 2 to 0 is a change, so the authored call runs and switches the caption object
    // off.
    loaded->SetValue(0);
    EXPECT_FALSE(GameObject::Find("Picker")->transform->Children()[0]->gameObject->IsActiveSelf());
}

} // namespace
