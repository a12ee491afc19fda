#pragma once
// A scroll view: its content moves inside the viewport (this object's own
// rectangle when no viewport is set) by dragging or from code. The content
// is kept inside the viewport's bounds (no elastic overshoot).

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector2.hpp"
#include "engine/ui/Event.hpp"
#include "engine/ui/PointerHandlers.hpp"
#include "engine/ui/Rect.hpp"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    Event<Vector2> onValueChanged;
    // Screen pixels per second the content moves.
    Vector2 velocity;

    // (0, 0) shows the content's lower-left end, (1, 1) its upper-right end.
    Vector2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float GetHorizontalNormalizedPosition() const { return GetNormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    bool IsDragging() const { return dragging_; }

    void Update() override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    // Moves the content by `delta` screen pixels along the enabled axes, kept in bounds.
    void MoveContent(Vector2 delta);

private:
    RectTransform* Viewport() const;
    // Content and viewport bounds in the viewport's screen space.
    bool Bounds(Rect& view, Rect& contentBounds) const;

    bool dragging_ = false;
    Vector2 lastPointer_;
};

} // namespace engine
