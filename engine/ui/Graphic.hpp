#pragma once
// Something drawn on a canvas (image, label) that can take pointer hits.
// "SetColorAlpha" (float) is callable by name: a clip fades this one picture,
// while a canvas group on the control keeps its own opacity. While enabled it
// is one of the RaycastTargets and tells them when it moves; subclasses that
// override OnEnable or OnDisable call these.

#include <cstdint>

#include "engine/Behaviour.hpp"
#include "engine/Color.hpp"
#include "engine/IFieldOwner.hpp"
#include "engine/ITransformListener.hpp"
#include "engine/Vector2.hpp"
#include "engine/Watched.hpp"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour, private ITransformListener, private IFieldOwner {
public:
    Color color = Color::white;
    Watched<bool> raycastTarget{this, true};

    Graphic();
    ~Graphic() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Nearest canvas on this object or above it (null outside any canvas).
    Canvas* GetCanvas() const;
    RectTransform* GetRectTransform() const;
    // Active, enabled, a raycast target, under an enabled canvas, not behind
    // a group that lets hits through, and `screenPoint` inside its rectangle.
    bool IsHitBy(Vector2 screenPoint) const;

private:
    void OnTransformChanged() override;
    void OnFieldChanged() override;
    // Under a root canvas that is world-space only: its moves (a health bar
    // following its owner) never change a hit. Worked out again after any
    // change of parents or canvases.
    bool InWorldSpace();

    bool listening_ = false;
    bool inWorldSpace_ = false;
    std::uint64_t hierarchySeen_ = ~std::uint64_t{0};
    std::uint64_t canvasesSeen_ = ~std::uint64_t{0};
};

} // namespace engine
