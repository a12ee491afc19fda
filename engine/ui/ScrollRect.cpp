/*
 * Scrolls by moving the content's position, and works out the normalized position from the two
 * screen rectangles on each call instead of storing it. Dragging goes through OnBeginDrag, OnDrag
 * and OnEndDrag, and between drags Update applies the velocity; both move the content through
 * MoveContent, which applies the axis switches and the bounds. SetNormalizedPosition places the
 * content itself and does not look at those switches. Listeners are called after the content has
 * moved.
 */
#include "engine/ui/ScrollRect.hpp"

#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {
const auto registration = Register<ScrollRect>("ScrollRect")
                              .Field("content", &ScrollRect::content)
                              .Field("viewport", &ScrollRect::viewport)
                              .Field("horizontal", &ScrollRect::horizontal)
                              .Field("vertical", &ScrollRect::vertical)
                              .Field("onValueChanged", &ScrollRect::onValueChanged);

// Where `content` may sit on one axis: the range of its minimum edge.
float Normalized(float viewMin, float viewSize, float contentMin, float contentSize) {
    // Slack is how far the content can travel. A view from 0 to 100 over content starting at -50
    // with size 300 has slack 200 and reads 50 / 200 = 0.25. Content that fits has no travel and
    // reads 0, which also avoids dividing by zero.
    const float slack = contentSize - viewSize;
    if (slack <= 0.0f) return 0.0f;
    return Mathf::Clamp01((viewMin - contentMin) / slack);
}
} // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport.Get()) return v;
    // Null when this object has a plain Transform; Bounds then fails.
    return dynamic_cast<RectTransform*>(gameObject->transform);
}

// On false the outputs are left untouched. On true the content reference is set, which is why the
// movers use content.Get() without another test.
bool ScrollRect::Bounds(Rect& view, Rect& contentBounds) const {
    RectTransform* v = Viewport();
    RectTransform* c = content.Get();
    if (!v || !c) return false;
    view = v->GetScreenRect();
    contentBounds = c->GetScreenRect();
    return true;
}

Vector2 ScrollRect::GetNormalizedPosition() const {
    Rect view, bounds;
    if (!Bounds(view, bounds)) return Vector2::zero;
    return {Normalized(view.x, view.width, bounds.x, bounds.width),
            Normalized(view.y, view.height, bounds.y, bounds.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    Rect view, bounds;
    if (!Bounds(view, bounds)) return;
    const Vector2 t(Mathf::Clamp01(position.x), Mathf::Clamp01(position.y));
    // Content minimum edge = view minimum - t * slack.
    const float targetX = view.x - t.x * Mathf::Max(0.0f, bounds.width - view.width);
    const float targetY = view.y - t.y * Mathf::Max(0.0f, bounds.height - view.height);
    Vector2 delta(targetX - bounds.x, targetY - bounds.y);
    // Content that fits on an axis stays where it is, rather than being pulled to the view's edge.
    if (bounds.width <= view.width) delta.x = 0.0f;
    if (bounds.height <= view.height) delta.y = 0.0f;
    RectTransform* c = content.Get();
    const Vector2 before = GetNormalizedPosition();
    c->SetPosition(c->GetPosition() + Vector3(delta.x, delta.y, 0.0f));
    // Compares what listeners can read, so setting the current position again does not notify.
    if (GetNormalizedPosition() != before) onValueChanged.Invoke(GetNormalizedPosition());
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    // The other axis is read back and written again, since the setter takes both.
    SetNormalizedPosition(Vector2(x, GetNormalizedPosition().y));
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition(Vector2(GetNormalizedPosition().x, y));
}

void ScrollRect::MoveContent(Vector2 delta) {
    Rect view, bounds;
    if (!Bounds(view, bounds)) return;
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    // Keep the viewport covered: the content's minimum edge stays in [view max - size, view min].
    auto clampAxis = [](float d, float viewMin, float viewSize, float contentMin, float contentSize) {
        if (contentSize <= viewSize) return 0.0f;
        // For a view from 0 to 100 and content of size 300 the minimum edge stays within -200 to
        // 0. From -50, a move of +80 stops at 0 and returns 50.
        const float lowest = viewMin + viewSize - contentSize;
        const float next = Mathf::Clamp(contentMin + d, lowest, viewMin);
        return next - contentMin;
    };
    delta.x = clampAxis(delta.x, view.x, view.width, bounds.x, bounds.width);
    delta.y = clampAxis(delta.y, view.y, view.height, bounds.y, bounds.height);
    // A move fully stopped by the bounds or the switches raises no event.
    if (delta == Vector2::zero) return;
    RectTransform* c = content.Get();
    c->SetPosition(c->GetPosition() + Vector3(delta.x, delta.y, 0.0f));
    onValueChanged.Invoke(GetNormalizedPosition());
}

void ScrollRect::Update() {
    // A drag overrides the velocity without clearing it, so the motion resumes once the drag ends.
    if (!dragging_ && velocity != Vector2::zero) MoveContent(velocity * Time::deltaTime);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled()) return;
    dragging_ = true;
    // From the press, so the movement that crossed the drag threshold counts.
    lastPointer_ = data.pressPosition;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !IsActiveAndEnabled()) return;
    MoveContent(data.position - lastPointer_);
    // Follows the pointer even when the content was stopped at an end, so turning back moves it at
    // once.
    lastPointer_ = data.position;
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

} // namespace engine
