#pragma once
// Stacks the active children of its rectangle from the top down, each by its
// own rectangle height, with `spacing` between them and `padding` inside the
// edges. Inactive children and children without a RectTransform take no
// room. It lays out when enabled and again each frame before drawing (late
// in the frame), so children added, shown, hidden or reordered during a frame
// are in place when it is drawn; LayOut() does it at once. A ContentSizeFitter
// on the same object is fitted first, so the children are placed in the
// fitted rectangle.

#include "engine/Behaviour.hpp"
#include "engine/Vector2.hpp"
#include "engine/ui/RectOffset.hpp"

namespace engine {

class RectTransform;

class VerticalLayoutGroup : public Behaviour {
public:
    RectOffset padding;
    float spacing = 0.0f;
    // Children are stretched to the inner width; otherwise each keeps its own and sits at the left padding.
    bool childControlWidth = true;

    void OnEnable() override;
    void LateUpdate() override;

    void LayOut();
    // Padding plus the widest active child (x) and the stacked heights with their spacing (y).
    Vector2 GetPreferredSize() const;

private:
    RectTransform* OwnRect() const;
};

} // namespace engine
