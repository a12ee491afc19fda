// The scroll bar: its value and handle, dragging, and a scroll view linked
// to it (0 = the lower end of the content, the end of a text).

#include <gtest/gtest.h>

#include "UiFixture.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Scrollbar.hpp"

namespace {

class ScrollbarTest : public UiFixture {
protected:
    // A vertical bar 20x200 at (600, 100) with its handle.
    engine::Scrollbar* AddBar() {
        // The track covers y 100 to 300 on screen. The handle is its child, so the handle's
        // anchors are fractions of the track's height.
        engine::Image* track = AddImage("Bar", 600, 100, 20, 200);
        engine::Image* handle = AddImage("Handle", 0, 0, 0, 0, track->gameObject);
        auto* handleRect = static_cast<engine::RectTransform*>(handle->gameObject->transform);
        // With no size beyond its anchors, the handle fills exactly the span between them, so the
        // tests can read its place from anchorMin and anchorMax alone.
        handleRect->sizeDelta = engine::Vector2(0, 0);
        // The object is off while the component is added and set up, so the bar becomes active
        // with its handle and size already in place.
        track->gameObject->SetActive(false);
        auto* bar = track->gameObject->AddComponent<engine::Scrollbar>();
        bar->handleRect = handleRect;
        bar->SetSize(0.25f);
        track->gameObject->SetActive(true);
        return bar;
    }
};

TEST_F(ScrollbarTest, ValueIsClampedAndPlacesTheHandle) {
    engine::Scrollbar* bar = AddBar();
    int changes = 0;
    // Starts outside the 0 to 1 range, so a later match can only come from the listener.
    float last = -1.0f;
    bar->onValueChanged.AddListener([&](float v) {
        ++changes;
        last = v;
    });
    bar->SetValue(1.5f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(last, 1.0f);
    // A handle of size 0.25 leaves 0.75 of the track to travel: at value 1 it spans 0.75 to 1, at
    // value 0 it spans 0 to 0.25.
    EXPECT_FLOAT_EQ(bar->handleRect->anchorMin.y, 0.75f);
    EXPECT_FLOAT_EQ(bar->handleRect->anchorMax.y, 1.0f);
    bar->SetValue(1.0f);
    EXPECT_EQ(changes, 1) << "an unchanged value fires nothing";
    bar->SetValueWithoutNotify(0.0f);
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(bar->handleRect->anchorMin.y, 0.0f);
    EXPECT_FLOAT_EQ(bar->handleRect->anchorMax.y, 0.25f);
    bar->direction = engine::Scrollbar::Direction::TopToBottom;
    // The bar already holds 0, so a slightly different value is passed to make this a change. Top
    // to bottom, a value near 0 puts the handle's upper anchor near 1.
    bar->SetValue(0.0f + 1e-7f);
    EXPECT_NEAR(bar->handleRect->anchorMax.y, 1.0f, 1e-5f);
}

TEST_F(ScrollbarTest, DraggingMovesTheValueAlongTheBar) {
    engine::Scrollbar* bar = AddBar();
    engine::PointerEventData data;
    data.position = engine::Vector2(610, 100);
    bar->OnPointerDown(data);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.0f);
    // Halfway up a track that spans y 100 to 300, hence 0.5. The next position, y 400, lies past
    // the upper end and is held at 1.
    data.position = engine::Vector2(610, 200);
    bar->OnDrag(data);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.5f);
    data.position = engine::Vector2(610, 400);
    bar->OnDrag(data);
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);
    bar->interactable = false;
    // This position gave 0 at the start of the test; now the value must stay at 1.
    data.position = engine::Vector2(610, 100);
    bar->OnDrag(data);
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);
}

TEST_F(ScrollbarTest, LinkedScrollViewAndBarFollowEachOther) {
    engine::Scrollbar* bar = AddBar();
    engine::Image* view = AddImage("View", 100, 100, 400, 200);
    // 800 tall from y -500, the content ends at y 300, which is also the view's top (100 + 200).
    engine::Image* content = AddImage("Content", 100, -500, 400, 800, view->gameObject);
    view->gameObject->SetActive(false);
    auto* scroll = view->gameObject->AddComponent<engine::ScrollRect>();
    scroll->content = static_cast<engine::RectTransform*>(content->gameObject->transform);
    scroll->verticalScrollbar = bar;
    view->gameObject->SetActive(true);
    // The content's top lines up with the view: its start is shown.
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);

    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.0f) << "the end of the content";
    // Now the other way round: the bar leads and the scroll view follows.
    bar->SetValue(0.5f);
    EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 0.5f);
    engine::Object::Destroy(view->gameObject);
    // A frame passes after Destroy, so the bar's next change comes when the linked view is gone.
    Step();
    bar->SetValue(0.2f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.2f) << "a bar outlives the view it was linked to";
}

} // namespace
