#pragma once
// Something drawn on a canvas (image, label) that can take pointer hits.
// "SetColorAlpha" (float) is callable by name: a clip fades this one picture,
// while a canvas group on the control keeps its own opacity.

#include "engine/Behaviour.hpp"
#include "engine/Color.hpp"
#include "engine/Vector2.hpp"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color = Color::white;
    bool raycastTarget = true;

    Graphic();

    void Awake() override;
    // Nearest canvas on this object or above it (null outside any canvas).
    Canvas* GetCanvas() const;
    RectTransform* GetRectTransform() const;
    // Active, enabled, a raycast target, under an enabled canvas, not behind
    // a group that lets hits through, and `screenPoint` inside its rectangle.
    bool IsHitBy(Vector2 screenPoint) const;
};

} // namespace engine
