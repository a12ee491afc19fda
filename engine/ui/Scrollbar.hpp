#pragma once
// A scroll bar: a handle of `size` (a fraction of the bar) that slides along
// the bar's rectangle; `value` (0..1) is where it sits, 0 at the start of the
// direction. A vertical bar (BottomToTop) linked to a scroll view reads 0 when
// the view shows the lower end of its content, the end of a text. Setting the
// value from code fires onValueChanged (when it changes), as a drag does;
// SetValueWithoutNotify does not.

#include "engine/Ref.hpp"
#include "engine/ui/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::BottomToTop;
    Event<float> onValueChanged;

    float GetValue() const { return value_; }
    // Clamped to 0..1.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float GetSize() const { return size_; }
    void SetSize(float v);

    void Awake() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    static const bool registered_;
    void Set(float v, bool notify);
    bool Horizontal() const;
    bool Reversed() const;
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& data);

    float value_ = 0.0f;
    float size_ = 0.2f;
};

} // namespace engine
