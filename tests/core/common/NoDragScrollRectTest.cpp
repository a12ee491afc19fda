/*
 * Replays one scripted touch drag over two scroll views of the same layout, an ordinary ScrollRect
 * and a NoDragScrollRect. The first shows that the drag really reaches a scroll view, which gives
 * the second test its meaning: there the same drag must change nothing, while setting the position
 * from code still scrolls.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/common/NoDragScrollRect.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "support/WorldFixture.hpp"

using namespace engine;
using Tallowick::Wrenfall::NoDragScrollRect;

namespace {

class NoDragScrollRectTest : public support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Input::Reset();
        Screen::Reset();
        canvas = Create("Canvas")->AddComponent<Canvas>();
        Create("EventSystem")->AddComponent<EventSystem>();
    }
    void TearDown() override {
        // Drag leaves its source set in the static Input, so it is reset here before the next
        // test.
        Input::Reset();
        WorldFixture::TearDown();
    }
    RectTransform* Box(const char* name, Transform* parent, Vector2 at, Vector2 size) {
        GameObject* o = Create(name);
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetParent(parent, false);
        // With anchors and pivot in the lower left corner, a box's position is that corner, so the
        // y read back in the tests is the bottom edge.
        rt->anchorMin = rt->anchorMax = rt->pivot = Vector2(0, 0);
        rt->sizeDelta = size;
        rt->SetPosition(Vector3(at.x, at.y, 0));
        o->AddComponent<Image>();
        return rt;
    }
    // A 200x200 view over 200x600 content, scrolled to the bottom end.
    template <class View>
    View* MakeView() {
        RectTransform* view = Box("View", canvas->transform, {100, 100}, {200, 200});
        auto* scroll = view->gameObject->AddComponent<View>();
        scroll->content = Box("Content", view, {100, 100}, {200, 600});
        scroll->horizontal = false;
        return scroll;
    }
    void Drag() {
        auto source = std::make_shared<ScriptedInputSource>();
        // The touch starts inside the view, which spans 100 to 300 both ways, and moves 100 down.
        source->LoadText("frame 1 touch 0 began 200 250\n"
                         "frame 2 touch 0 moved 200 150\n"
                         "frame 3 touch 0 ended 200 150\n");
        Input::SetSource(source);
        Step(4);
    }
    Canvas* canvas = nullptr;
};

TEST_F(NoDragScrollRectTest, AnOrdinaryScrollViewFollowsTheDrag) {
    auto* scroll = MakeView<ScrollRect>();
    EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 0.0f);
    Drag();
    EXPECT_FLOAT_EQ(scroll->content->GetPosition().y, 0.0f);
    // The content is 600 high in a view of 200, so 400 can scroll. The drag moved it by 100, and
    // 100 / 400 = 0.25.
    EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 0.25f);
}

TEST_F(NoDragScrollRectTest, DraggingNeverScrollsButCodeStillDoes) {
    auto* scroll = MakeView<NoDragScrollRect>();
    int changes = 0;
    scroll->onValueChanged.AddListener([&](Vector2) { ++changes; });
    Drag();
    EXPECT_FLOAT_EQ(scroll->content->GetPosition().y, 100.0f);
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_EQ(changes, 0);

    scroll->SetVerticalNormalizedPosition(1.0f);
    // Position 1 is the top end: the content has moved down the whole 400, from 100 to -300.
    EXPECT_FLOAT_EQ(scroll->content->GetPosition().y, -300.0f);
    EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 1.0f);
    EXPECT_EQ(changes, 1);
}

} // namespace
