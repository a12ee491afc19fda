/*
 * Checks the interface from its listener lists up to whole widgets: hit tests, pointer events,
 * slider, toggles and rich text. Images are placed in screen pixels, so the points used in hit
 * tests and input scripts can be compared directly with their rectangles. The pointer tests feed
 * scripted touches or mouse input to the event system frame by frame, while the widget tests call
 * the components directly. In the pointer tests a button's trigger and its onClick write into one
 * shared list, so the order of events is checked along with their presence. A script has to be set
 * before the frames it names are stepped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Event.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"

using namespace engine;

namespace {

TEST(EventTest, ListenersChangingTheListDuringInvokeAreSafe) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference and reads the real id
    // only when Invoke runs.
    ListenerId second = 0;
    event.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.RemoveListener(second); // later in this very Invoke: skipped
        // A listener added during Invoke waits for the next one, so "late 1" is not among the
        // calls.
        event.AddListener([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = event.AddListener([&](int) { calls.push_back("second"); });
    const ListenerId self = event.AddListener([&](int) {
        calls.push_back("self-removing");
        // Clears the late listener as well as this one while it is still running, which is why the
        // count is 0 and removing self afterwards returns false.
        event.RemoveAllListeners();
    });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "self-removing"}));
    EXPECT_EQ(event.GetListenerCount(), 0);
    EXPECT_FALSE(event.RemoveListener(self));

    // The owner going away mid-Invoke stops the remaining listeners.
    auto owned = std::make_unique<Event<>>();
    int ran = 0;
    // The count goes up before the reset, because the reset destroys the event whose Invoke is
    // still on the stack.
    owned->AddListener([&] {
        ++ran;
        owned.reset();
    });
    owned->AddListener([&] { ++ran; });
    owned->Invoke();
    EXPECT_EQ(ran, 1);
}

class HitTest : public UiFixture {};

TEST_F(HitTest, ReturnsEveryGraphicUnderThePointFrontFirst) {
    Image* back = AddImage("Back", 0, 0, 400, 400);
    Image* middle = AddImage("Middle", 50, 50, 200, 200);
    // A child is in front of its parent, so Front comes before Middle, and Middle before its
    // earlier sibling Back.
    Image* front = AddImage("Front", 100, 100, 50, 50, middle->gameObject);
    AddImage("Elsewhere", 600, 600, 10, 10);
    // Casts afresh on each call, so every later check sees the flags as they stand at that moment.
    auto names = [&](Vector2 p) {
        std::vector<std::string> out;
        for (const auto& r : events->RaycastAll(p)) out.push_back(r.gameObject->name);
        return out;
    };
    EXPECT_EQ(names({120, 120}), (std::vector<std::string>{"Front", "Middle", "Back"}));
    const auto hits = events->RaycastAll(Vector2(120, 120));
    EXPECT_EQ(hits[0].layer, 5);
    EXPECT_EQ(hits[0].module, front);
    // The index is the hit's place in the list: Back comes third, hence 2.
    EXPECT_EQ(hits[2].index, 2);

    front->raycastTarget = false;
    EXPECT_EQ(names({120, 120}), (std::vector<std::string>{"Middle", "Back"}));

    // A group that lets hits through hides its whole subtree from the test.
    auto* group = middle->gameObject->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    // Front becomes a target again, so only the group on its parent can be what keeps it out.
    front->raycastTarget = true;
    EXPECT_EQ(names({120, 120}), (std::vector<std::string>{"Back"}));
    // ...unless a group below ignores its parents.
    auto* own = front->gameObject->AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    EXPECT_EQ(names({120, 120}), (std::vector<std::string>{"Front", "Back"}));

    // Two ways of leaving the test: a disabled component, and an inactive object that takes its
    // child Front with it.
    back->SetEnabled(false);
    middle->gameObject->SetActive(false);
    EXPECT_TRUE(names({120, 120}).empty());
    EXPECT_TRUE(names({2000, 2000}).empty());
}

TEST_F(HitTest, AHigherSortingCanvasIsHitFirst) {
    AddImage("Low", 0, 0, 100, 100);
    auto* topCanvas = Create("Top")->AddComponent<Canvas>();
    // Both images cover the point, so the sorting order alone decides which comes first.
    topCanvas->sortingOrder = 5;
    AddImage("High", 0, 0, 100, 100, topCanvas->gameObject);
    const auto hits = EventSystem::RaycastGraphics({10, 10});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name, "High");
    EXPECT_EQ(hits[0].sortingOrder, 5);
}

class PointerTest : public UiFixture {
protected:
    void Script(const std::string& text) {
        auto source = std::make_shared<ScriptedInputSource>();
        ASSERT_TRUE(source->LoadText(text));
        Input::SetSource(source);
    }
    // A button with a trigger that records every pointer event.
    Button* RecordedButton() {
        Image* image = AddImage("Button", 100, 100, 100, 50);
        auto* button = image->gameObject->AddComponent<Button>();
        // The trigger sits on the same object as the button, so both receive the events of one
        // press.
        auto* trigger = image->gameObject->AddComponent<EventTrigger>();
        const std::pair<EventTriggerType, const char*> kinds[] = {
            {EventTriggerType::PointerEnter, "enter"}, {EventTriggerType::PointerExit, "exit"},
            {EventTriggerType::PointerDown, "down"},   {EventTriggerType::PointerUp, "up"},
            {EventTriggerType::BeginDrag, "begin"},    {EventTriggerType::Drag, "drag"},
            {EventTriggerType::EndDrag, "end"}};
        for (const auto& [type, label] : kinds) {
            // A named copy, since a structured binding cannot be captured by a lambda before
            // C++20, and the listener outlives the loop.
            std::string text = label;
            trigger->AddListener(type, [this, text](PointerEventData& d) {
                seen.push_back(text);
                if (text == "down") pressAt = d.pressPosition;
            });
        }
        button->onClick.AddListener([this] { seen.push_back("click"); });
        return button;
    }
    std::vector<std::string> seen;
    Vector2 pressAt;
};

TEST_F(PointerTest, PressDragReleaseOverTheButtonClicks) {
    RecordedButton();
    Script(
        "frame 1 touch 0 began 120 120\n"
        "frame 2 touch 0 moved 160 125\n"
        "frame 3 touch 0 ended 160 125\n");
    Step(4);
    // The drag of some 40 pixels does not cancel the click, because the release is still over the
    // pressed button. The click comes between up and the end of the drag.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down", "begin", "drag", "up", "click", "end", "exit"}));
    EXPECT_EQ(pressAt, Vector2(120, 120));
}

TEST_F(PointerTest, ReleasingOutsideTheButtonDoesNotClick) {
    RecordedButton();
    Script(
        "frame 1 touch 0 began 120 120\n"
        "frame 2 touch 0 moved 500 500\n"
        "frame 3 touch 0 ended 500 500\n");
    Step(4);
    // The pressed button still gets the drag and the up after the pointer has left it; only the
    // click is lost. The exit comes once, on the move.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down", "exit", "begin", "drag", "up", "end"}));
}

TEST_F(PointerTest, SmallMovesStayATapAndDisabledButtonsIgnoreClicks) {
    Button* button = RecordedButton();
    Script(
        "frame 1 touch 0 began 120 120\n"
        "frame 2 touch 0 moved 125 121\n"
        "frame 3 touch 0 ended 125 121\n"
        "frame 5 touch 1 began 120 120\n"
        "frame 6 touch 1 ended 120 120\n");
    Step(4);
    // A move of about 5 pixels does not start a drag, so begin, drag and end are missing.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    seen.clear();
    button->interactable = false;
    // The frame count runs on from the first Step, so these frames play the second touch, at 5 and
    // 6. The trigger hears it as before and only the click is missing.
    Step(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down", "up", "exit"}));
}

TEST_F(PointerTest, MouseWithoutTouchesDrivesTheSameEvents) {
    RecordedButton();
    Script(
        "frame 1 mousemove 130 130\n"
        "frame 2 mousedown 0\n"
        "frame 3 mouseup 0\n"
        "frame 4 mousemove 900 130\n");
    Step(4);
    // A mouse enters by moving, before any button is down, and stays over the target after the
    // release until it moves off.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

TEST_F(PointerTest, SyntheticPointerDownReachesTheButtonOnly) {
    RecordedButton();
    GameObject* target = GameObject::Find("Button");
    // The target is named outright, so the position, which is outside the button, does not matter
    // and no enter comes first. An object with nothing to take the press gives false.
    EXPECT_TRUE(events->SendPointerDown(target, {0, 0}));
    EXPECT_EQ(seen, (std::vector<std::string>{"down"}));
    EXPECT_FALSE(events->SendPointerDown(Create("Plain"), {0, 0}));
}

TEST_F(PointerTest, APressSelectsTheButtonUnlessItIsToldNotTo) {
    Button* button = RecordedButton();
    Script(
        "frame 1 touch 0 began 120 120\n"
        "frame 2 touch 0 ended 120 120\n"
        "frame 4 touch 1 began 120 120\n"
        "frame 5 touch 1 ended 120 120\n");
    Step(3);
    EXPECT_EQ(events->currentSelectedGameObject.Get(), button->gameObject);
    // Cleared between the two presses, so the null check after the second one shows that this
    // press selected nothing.
    events->SetSelectedGameObject(nullptr);
    button->selectOnPress = false;
    Step(3);
    EXPECT_EQ(events->currentSelectedGameObject.Get(), nullptr);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "click"), 2) << "it still takes the press";
}

class WidgetTest : public UiFixture {};

TEST_F(WidgetTest, SliderValueFromCodeNotifiesUnlessSetWithoutNotify) {
    Image* track = AddImage("Slider", 0, 0, 200, 20);
    auto* slider = track->gameObject->AddComponent<Slider>();
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    slider->SetValue(0.25f);
    slider->SetValue(0.25f); // unchanged: silent
    slider->SetValue(7.0f); // clamped to 1
    slider->SetValueWithoutNotify(0.5f);
    // Four calls, two notifications: the repeated 0.25 and the silent 0.5 are absent, and 7 is
    // heard as the clamped 1.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f}));
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.5f);

    slider->SetMinValue(-1.0f);
    // Switching to whole numbers rounds the current value at once and notifies, so the listener
    // hears 0 without any call to SetValue.
    slider->SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.0f) << "0.5 rounds half to even";
    EXPECT_EQ(heard.back(), 0.0f);

    // A press on the track sets the value from where it lands.
    slider->SetWholeNumbers(false);
    PointerEventData press;
    // x 150 is 0.75 of the 200 pixel track; over the range -1 to 1 that gives -1 + 0.75 * 2 = 0.5.
    press.position = {150, 10};
    slider->OnPointerDown(press);
    EXPECT_NEAR(slider->GetValue(), 0.5f, 1e-5f);
}

TEST_F(WidgetTest, APicturesOwnAlphaIsSetByNameApartFromItsCanvasGroup) {
    Image* image = AddImage("Picture", 0, 0, 10, 10);
    auto* group = image->gameObject->AddComponent<CanvasGroup>();
    // Given a value of its own first, so a write that went to the group instead of the image's
    // colour would show.
    group->alpha = 0.5f;
    EXPECT_TRUE(image->gameObject->GetComponent<Image>()->CallOperation("SetColorAlpha", 0.4f));
    EXPECT_FLOAT_EQ(image->color.a, 0.4f);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
}

TEST_F(WidgetTest, ToggleGroupKeepsOneOn) {
    auto* group = Create("Group")->AddComponent<ToggleGroup>();
    auto* a = AddImage("A", 0, 0, 10, 10)->gameObject->AddComponent<Toggle>();
    auto* b = AddImage("B", 20, 0, 10, 10)->gameObject->AddComponent<Toggle>();
    a->SetGroup(group);
    // Switched off before it joins, so that a, which is on from the start, is the only one on in
    // the group.
    b->SetIsOnWithoutNotify(false);
    b->SetGroup(group);
    int changes = 0;
    a->onValueChanged.AddListener([&](bool) { ++changes; });
    // Switching b on makes the group switch a off, and a's own listener hears that once.
    b->SetIsOn(true);
    EXPECT_FALSE(a->GetIsOn());
    EXPECT_EQ(changes, 1);
    b->SetIsOn(false);
    EXPECT_TRUE(b->GetIsOn()) << "the last one on cannot switch off";
    // With this set, the same call that was refused above goes through and leaves the group with
    // none on.
    group->allowSwitchOff = true;
    b->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(TextTest, RichTextTagsAreDroppedFromTheShownText) {
    // The square brackets are plain text and stay. No ">" follows "<3 a<b", so nothing in it forms
    // a tag and it is kept as typed.
    EXPECT_EQ(Text::StripTags("<b><color=#006e6e>[Log]</color></b> hi <3 a<b"), "[Log] hi <3 a<b");
}

} // namespace
