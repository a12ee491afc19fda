/*
 * Keeps a value and a handle size, both within 0..1, and shows them through the handle's anchors.
 * A press or drag goes through SetFromPointer, which turns the pointer's place on the bar into a
 * value and hands it to SetValue, the same path as code uses. Set is where a changed value is
 * stored, drawn and then announced. SetSize redraws without notifying.
 */
#include "engine/ui/Scrollbar.hpp"

#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {
// The names by which content gives the direction.
const auto directions = RegisterEnum<Scrollbar::Direction>({{"LeftToRight", Scrollbar::Direction::LeftToRight},
                                                            {"RightToLeft", Scrollbar::Direction::RightToLeft},
                                                            {"BottomToTop", Scrollbar::Direction::BottomToTop},
                                                            {"TopToBottom", Scrollbar::Direction::TopToBottom}});

// NaN from bad input reads as the start.
float Clamp01(float v) { return v == v ? Mathf::Clamp01(v) : 0.0f; }
} // namespace

// A static member, so that it may name the private value_ and size_.
const bool Scrollbar::registered_ = (Register<Scrollbar>("Scrollbar")
                                         .Base<Selectable>()
                                         .Field("handleRect", &Scrollbar::handleRect)
                                         .Field("direction", &Scrollbar::direction)
                                         .Field("value", &Scrollbar::value_)
                                         .Field("size", &Scrollbar::size_)
                                         .Field("onValueChanged", &Scrollbar::onValueChanged),
                                     true);

// Registered fields are filled without the setters, so the clamping is done here. The handle is
// placed directly because Set would skip an unchanged value, and no event fires.
void Scrollbar::Awake() {
    value_ = Clamp01(value_);
    size_ = Clamp01(size_);
    UpdateVisuals();
}

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::SetSize(float v) {
    size_ = Clamp01(v);
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    const float next = Clamp01(v);
    // Also ends the loop when two linked controls set each other to the same value.
    if (next == value_) return;
    // Stored before the event, so a listener that calls GetValue sees the new value.
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

bool Scrollbar::Horizontal() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
}

bool Scrollbar::Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const int axis = Horizontal() ? 0 : 1;
    // The handle spans `size` of the bar; the rest is the travel that `value` moves it along.
    float lo = value_ * (1.0f - size_);
    // Value 0.25 with size 0.2 gives 0.25 * 0.8 = 0.2 to 0.4; a reversed bar mirrors that to 0.6
    // to 0.8.
    float hi = lo + size_;
    if (Reversed()) {
        const float flipped = 1.0f - hi;
        hi = 1.0f - lo;
        lo = flipped;
    }
    Vector2 anchorMin = handle->anchorMin, anchorMax = handle->anchorMax;
    anchorMin[axis] = lo;
    anchorMax[axis] = hi;
    handle->anchorMin = anchorMin;
    handle->anchorMax = anchorMax;
    // Zero along the bar puts the handle on its new anchors, while its offset across the bar is
    // kept. This must follow the anchor writes, because the anchored position is measured from
    // them.
    Vector2 keep = handle->GetAnchoredPosition();
    keep[axis] = 0.0f;
    handle->SetAnchoredPosition(keep);
}

void Scrollbar::SetFromPointer(const PointerEventData& data) {
    auto* rt = dynamic_cast<RectTransform*>(gameObject->transform);
    if (!rt) return;
    const Rect r = rt->GetRect();
    const Vector2 local = rt->ScreenToLocalPoint(data.position);
    const float span = Horizontal() ? r.width : r.height;
    const float travel = span * (1.0f - size_);
    // A handle that fills the bar has nowhere to go, and the division below would be by zero.
    if (travel <= 0.0f) return;
    // The pointer holds the handle by its middle.
    const float along = Horizontal() ? local.x - r.x : local.y - r.y;
    // On a bar 200 long with size 0.2 the travel is 160 and half the handle is 20, so a pointer at
    // 60 gives 40 / 160 = 0.25, or 0.75 when reversed.
    float t = Mathf::Clamp01((along - span * size_ * 0.5f) / travel);
    if (Reversed()) t = 1.0f - t;
    SetValue(t);
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // The base returns no verdict on the press, so the same test is made again here.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetFromPointer(data);
}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetFromPointer(data);
}

} // namespace engine
