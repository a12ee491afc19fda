/*
 * Holds a value between two limits and shows it through the anchors of an optional fill and
 * handle. Pointer input becomes a fraction of the slider's length in SetFromPointer, then a value
 * in SetNormalizedValue, and reaches Set like a value given by code. Set constrains it, and only a
 * changed result is stored, drawn and announced. The fraction runs from minValue_ to maxValue_,
 * whichever way the slider points.
 */
#include "engine/ui/Slider.hpp"

#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {
// The names by which content gives the direction.
const auto directions = RegisterEnum<Slider::Direction>({{"LeftToRight", Slider::Direction::LeftToRight},
                                                         {"RightToLeft", Slider::Direction::RightToLeft},
                                                         {"BottomToTop", Slider::Direction::BottomToTop},
                                                         {"TopToBottom", Slider::Direction::TopToBottom}});
}

// A static member, so that it may name the private limits and value.
const bool Slider::registered_ = (Register<Slider>("Slider")
                                      .Base<Selectable>()
                                      .Field("fillRect", &Slider::fillRect)
                                      .Field("handleRect", &Slider::handleRect)
                                      .Field("direction", &Slider::direction)
                                      .Field("minValue", &Slider::minValue_)
                                      .Field("maxValue", &Slider::maxValue_)
                                      .Field("wholeNumbers", &Slider::wholeNumbers_)
                                      .Field("value", &Slider::value_)
                                      .Field("onValueChanged", &Slider::onValueChanged),
                                  true);

float Slider::Constrain(float v) const {
    // NaN is the one float that differs from itself. Left in, it would never equal value_, and Set
    // would take every such call for a change.
    if (!(v == v)) v = minValue_; // NaN from bad input reads as the minimum
    // The limits may be given in either order, but the clamp needs the lower one first.
    float lo = Mathf::Min(minValue_, maxValue_);
    float hi = Mathf::Max(minValue_, maxValue_);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers_) v = Mathf::Round(v);
    return v;
}

// Registered fields are filled without the setters, so the value is constrained here, without an
// event. The parts are drawn directly because Set would skip an unchanged value.
void Slider::Awake() {
    value_ = Constrain(value_);
    UpdateVisuals();
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}

// Switching this on rounds the held value at once and notifies if that changes it: 3.6 in a range
// of 0 to 10 becomes 4. Switching it off does not bring the fraction back.
void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    const float next = Constrain(v);
    if (next == value_) return;
    // Stored before the event, so a listener that calls GetValue or GetNormalizedValue sees the
    // new state.
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::GetNormalizedValue() const {
    // An empty range has no fraction to report and would divide by zero.
    if (maxValue_ == minValue_) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

// The result still passes through Constrain: 0.37 of 0 to 10 is 3.7, stored as 4 with whole
// numbers on.
void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue_, maxValue_, t)); }

void Slider::UpdateVisuals() {
    const float t = GetNormalizedValue();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 lo = fill->anchorMin, hi = fill->anchorMax;
        // At t = 0.25 the fill's anchors run from 0 to 0.25, or from 0.75 to 1 when reversed.
        if (reversed) {
            lo[axis] = 1.0f - t;
            hi[axis] = 1.0f;
        } else {
            lo[axis] = 0.0f;
            hi[axis] = t;
        }
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.Get()) {
        const Vector2 position = handle->GetAnchoredPosition();
        Vector2 lo = handle->anchorMin, hi = handle->anchorMax;
        // Both anchors meet at one point, so along the slider the handle's length comes from its
        // sizeDelta alone.
        lo[axis] = hi[axis] = reversed ? 1.0f - t : t;
        handle->anchorMin = lo;
        handle->anchorMax = hi;
        Vector2 keep = position;
        // Zero puts the handle's pivot on that point; the offset across the slider is kept. The
        // position is set after the anchors because it is measured from them.
        keep[axis] = 0.0f;
        handle->SetAnchoredPosition(keep);
    }
}

void Slider::SetFromPointer(const PointerEventData& data) {
    auto* rt = dynamic_cast<RectTransform*>(gameObject->transform);
    if (!rt) return;
    const Rect r = rt->GetRect();
    const Vector2 local = rt->ScreenToLocalPoint(data.position);
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const float span = horizontal ? r.width : r.height;
    // Guards the division below against a slider with no length.
    if (span <= 0.0f) return;
    // Measured from the rectangle's lower or left edge: 60 along a slider of 200 gives 0.3, which
    // in a range of 0 to 10 is 3, or 7 when reversed.
    float t = horizontal ? (local.x - r.x) / r.width : (local.y - r.y) / r.height;
    t = Mathf::Clamp01(t);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // The base may have refused the press without saying so, hence the second test. An accepted
    // press moves the value to the pointer at once, before any drag.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetFromPointer(data);
}

} // namespace engine
