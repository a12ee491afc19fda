// A pointer that rests over the interface while the interface changes under
// it: the event system keeps what it found under a still pointer, so every
// kind of change that moves a hit must still reach enter and exit on the frame
// it happens, as a fresh hit test would.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventTrigger.hpp"

using namespace engine;

namespace {

// Declared early so that the function types in Change can name the fixture, which in turn needs
// Change as its parameter type.
class StillPointerTest;

// One row of the table below: an optional setup, the change made under the resting pointer, and
// the events the target must then hear.
struct Change {
    const char* name;
    // Done before the pointer comes to rest; may be empty.
    std::function<void(StillPointerTest&)> prepare;
    // Done while it rests.
    std::function<void(StillPointerTest&)> change;
    // In the order heard, counted from the change onwards; empty when the change must go
    // unnoticed.
    std::vector<std::string> events;
};

// The members are public because the table's lambdas live outside the class; the using lines open
// up inherited ones for the same reason.
class StillPointerTest : public UiFixture, public ::testing::WithParamInterface<Change> {
public:
    using UiFixture::canvas;
    using UiFixture::Create;
    void SetUp() override {
        UiFixture::SetUp();
        // The panel is the target's parent but does not reach the pointer's resting place at (120,
        // 120), so only the target, spanning 100 to 200 by 100 to 150, is hit there.
        panel = AddImage("Panel", 0, 0, 10, 10);
        target = AddImage("Target", 100, 100, 100, 50, panel->gameObject);
        auto* trigger = target->gameObject->AddComponent<EventTrigger>();
        trigger->AddListener(EventTriggerType::PointerEnter, [this](PointerEventData&) { seen.push_back("enter"); });
        trigger->AddListener(EventTriggerType::PointerExit, [this](PointerEventData&) { seen.push_back("exit"); });
    }
    // An image in front of everything so far (or behind, made first), over the target.
    Image* Cover(GameObject* parent = nullptr) { return AddImage("Cover", 0, 0, 400, 400, parent); }
    // The script holds a single mouse move and nothing after it, so from then on the pointer is
    // still. Coordinates are cut to whole pixels.
    void RestAt(Vector2 at) {
        auto source = std::make_shared<ScriptedInputSource>();
        ASSERT_TRUE(source->LoadText("frame 1 mousemove " + std::to_string(static_cast<int>(at.x)) + " " +
                                     std::to_string(static_cast<int>(at.y)) + "\n"));
        Input::SetSource(source);
    }

    Image* panel = nullptr;
    Image* target = nullptr;
    Image* cover = nullptr;
    Canvas* other = nullptr;
    std::vector<std::string> seen;
};

TEST_P(StillPointerTest, TheChangeIsSeenOnItsFrame) {
    const Change& c = GetParam();
    if (c.prepare) c.prepare(*this);
    RestAt({120, 120});
    // Enough frames for the pointer to arrive and settle. The enter this may cause is then
    // cleared, so the list holds only what the change brings about.
    Step(3);
    seen.clear();
    c.change(*this);
    // Exactly one frame: an event that came a frame late would fail the first check, and a
    // repeated one would fail the second.
    Step(1);
    EXPECT_EQ(seen, c.events) << c.name;
    // Nothing more while nothing changes.
    Step(2);
    EXPECT_EQ(seen, c.events) << c.name;
}

const Change changes[] = {
    {"it moves away",
     nullptr,
     [](StillPointerTest& t) {
         t.target->transform->SetPosition({600, 600, 0});
     },
     {"exit"}},
    {"its parent moves away",
     nullptr,
     [](StillPointerTest& t) {
         // Only the parent is moved. The target goes along from x 100 to x 600 and so leaves the
         // pointer at x 120.
         t.panel->transform->SetPosition({500, 0, 0});
     },
     {"exit"}},
    {"it shrinks",
     nullptr,
     [](StillPointerTest& t) { t.target->GetRectTransform()->sizeDelta = Vector2(5, 5); },
     {"exit"}},
    {"it comes back under the pointer",
     [](StillPointerTest& t) {
         // Moved off before the pointer rests, so the target has not been entered when the change
         // brings it back.
         t.target->transform->SetPosition({600, 600, 0});
     },
     [](StillPointerTest& t) {
         t.target->transform->SetPosition({100, 100, 0});
     },
     {"enter"}},
    {"it stops being a raycast target",
     nullptr,
     [](StillPointerTest& t) { t.target->raycastTarget = false; },
     {"exit"}},
    {"its group lets hits through",
     [](StillPointerTest& t) { t.panel->gameObject->AddComponent<CanvasGroup>(); },
     [](StillPointerTest& t) { t.panel->gameObject->GetComponent<CanvasGroup>()->blocksRaycasts = false; },
     {"exit"}},
    {"it is switched off", nullptr, [](StillPointerTest& t) { t.target->SetEnabled(false); }, {"exit"}},
    {"its canvas is switched off", nullptr, [](StillPointerTest& t) { t.canvas->SetEnabled(false); }, {"exit"}},
    {"a picture appears in front", nullptr, [](StillPointerTest& t) { t.Cover(); }, {"exit"}},
    {"a picture behind comes to the front",
     [](StillPointerTest& t) {
         // A new cover is in front of the panel and its target. As first sibling it goes behind
         // them, so the target is hit until the change puts the cover last again.
         t.cover = t.Cover();
         t.cover->transform->SetAsFirstSibling();
     },
     [](StillPointerTest& t) { t.cover->transform->SetAsLastSibling(); },
     {"exit"}},
    {"a canvas behind sorts to the front",
     [](StillPointerTest& t) {
         // Order -1 keeps this canvas and its cover behind the fixture's canvas. Raising it to 5
         // changes no rectangle, only which canvas is hit first.
         t.other = t.Create("Other")->AddComponent<Canvas>();
         t.other->sortingOrder = -1;
         t.Cover(t.other->gameObject);
     },
     [](StillPointerTest& t) { t.other->sortingOrder = 5; },
     {"exit"}},
    {"it moves to a world-space canvas",
     [](StillPointerTest& t) {
         // The canvas stands ready before the rest, so the change is nothing but a new parent. On
         // a world-space canvas the target is no longer hit at the pointer's place.
         t.other = t.Create("Bar")->AddComponent<Canvas>();
         t.other->renderMode = RenderMode::WorldSpace;
     },
     [](StillPointerTest& t) { t.target->transform->SetParent(t.other->transform); },
     {"exit"}},
    {"a picture without hits appears in front",
     nullptr,
     [](StillPointerTest& t) { t.Cover()->raycastTarget = false; },
     {}},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const Change& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(UnderARestingPointer, StillPointerTest, ::testing::ValuesIn(changes),
                         [](const ::testing::TestParamInfo<Change>& info) {
                             // GoogleTest allows no spaces in parameter names, so "it moves away"
                             // becomes "itmovesaway". Names must still differ once stripped, or
                             // the suite is rejected.
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

} // namespace
