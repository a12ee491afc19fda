// The vertical layout group stacks the shown children from the top by their
// own heights, with padding and spacing, follows children that are shown,
// hidden or moved by the next frame, and with a content size fitter makes a
// scroll view's content as tall as its lines.

#include <gtest/gtest.h>

#include "UiFixture.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

class VerticalLayoutGroupTest : public UiFixture {
protected:
    // A 200x300 panel with its lower-left corner at (100, 100).
    void SetUp() override {
        UiFixture::SetUp();
        panel = AddImage("Panel", 100, 100, 200, 300)->GetRectTransform();
        group = panel->gameObject->AddComponent<engine::VerticalLayoutGroup>();
        group->padding = {10, 20, 5, 15};
        group->spacing = 4;
    }
    // A child of the given height (and a width the group may replace), with the given pivot.
    RectTransform* AddLine(float height, Vector2 pivot = {0.5f, 0.5f}) {
        auto* line = AddImage("Line", 0, 0, 50, height, panel->gameObject)->GetRectTransform();
        line->anchorMin = line->anchorMax = Vector2(0.5f, 0.5f);
        line->pivot = pivot;
        return line;
    }
    static void ExpectScreenRect(const RectTransform* rect, float x, float y, float w, float h) {
        const engine::Rect r = rect->GetScreenRect();
        EXPECT_NEAR(r.x, x, 1e-3f);
        EXPECT_NEAR(r.y, y, 1e-3f);
        EXPECT_NEAR(r.width, w, 1e-3f);
        EXPECT_NEAR(r.height, h, 1e-3f);
    }

    RectTransform* panel = nullptr;
    engine::VerticalLayoutGroup* group = nullptr;
};

TEST_F(VerticalLayoutGroupTest, ShownChildrenStackFromTheTopAtTheInnerWidthWhateverTheirPivot) {
    RectTransform* first = AddLine(20);
    RectTransform* hidden = AddLine(500);
    hidden->gameObject->SetActive(false);
    RectTransform* second = AddLine(30, {0.0f, 0.0f});
    RectTransform* third = AddLine(10, {1.0f, 1.0f});
    // The widest shown child is 50 wide before the group stretches it.
    EXPECT_EQ(group->GetPreferredSize(), Vector2(50 + 30, 5 + 20 + 4 + 30 + 4 + 10 + 15));
    group->LayOut();

    // Top edge 400, less the top padding 5; inner width 200 - 10 - 20 from x 110.
    ExpectScreenRect(first, 110, 375, 170, 20);
    ExpectScreenRect(second, 110, 341, 170, 30);
    ExpectScreenRect(third, 110, 327, 170, 10);

    group->childControlWidth = false;
    first->sizeDelta = Vector2(60, first->sizeDelta.y);
    group->LayOut();
    ExpectScreenRect(first, 110, 375, 60, 20);
}

TEST_F(VerticalLayoutGroupTest, TheNextFrameFollowsChildrenShownHiddenOrMovedToTheEnd) {
    RectTransform* a = AddLine(20);
    RectTransform* b = AddLine(20);
    RectTransform* c = AddLine(20);
    c->gameObject->SetActive(false);
    Step();
    ExpectScreenRect(a, 110, 375, 170, 20);
    ExpectScreenRect(b, 110, 351, 170, 20);

    a->gameObject->SetActive(false);
    c->gameObject->SetActive(true);
    b->SetAsLastSibling();
    Step();
    ExpectScreenRect(c, 110, 375, 170, 20);
    ExpectScreenRect(b, 110, 351, 170, 20);
}

TEST_F(VerticalLayoutGroupTest, AFittedContentGrowsUpFromItsLowerEdgeSoTheNewestLineStaysInView) {
    // The panel is the viewport; the content starts empty at its lower edge.
    auto* view = panel->gameObject->AddComponent<engine::ScrollRect>();
    group->SetEnabled(false);
    RectTransform* content = AddImage("Content", 100, 100, 200, 0, panel->gameObject)->GetRectTransform();
    view->content = content;
    auto* lines = content->gameObject->AddComponent<engine::VerticalLayoutGroup>();
    lines->spacing = 10;
    auto* fitter = content->gameObject->AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

    std::vector<RectTransform*> shown;
    for (int i = 0; i < 8; ++i) {
        auto* line = AddImage("Line", 0, 0, 200, 50, content->gameObject)->GetRectTransform();
        shown.push_back(line);
        Step();
        // The newest line sits on the viewport's lower edge.
        ExpectScreenRect(line, 100, 100, 200, 50);
    }
    ExpectScreenRect(content, 100, 100, 200, 8 * 50 + 7 * 10);
    EXPECT_EQ(view->GetVerticalNormalizedPosition(), 0.0f);

    // Scrolled to the top, the first line shows at the viewport's upper edge.
    view->SetVerticalNormalizedPosition(1.0f);
    ExpectScreenRect(shown.front(), 100, 350, 200, 50);

    // Lines hidden again shrink the content.
    for (int i = 0; i < 6; ++i) shown[static_cast<std::size_t>(i)]->gameObject->SetActive(false);
    Step();
    EXPECT_NEAR(content->GetRect().height, 110.0f, 1e-3f);
}

} // namespace
