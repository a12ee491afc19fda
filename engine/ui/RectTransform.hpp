#pragma once
// Placement of a user-interface object in screen pixels (origin lower left).
// A Transform subclass: adding it replaces the object's Transform, and its
// local position stays the one truth for where it is (game code may move a
// widget with SetPosition). The anchors, pivot and size decide its rectangle;
// the anchored position is read and written relative to the anchors. Writes
// of the fields below tell the RaycastTargets, as they move what a hit finds.

#include <array>

#include "engine/IFieldOwner.hpp"
#include "engine/Mathf.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"
#include "engine/Watched.hpp"
#include "engine/ui/Rect.hpp"

namespace engine {

class RectTransform : public Transform, private IFieldOwner {
public:
    // Fractions of the parent's rectangle.
    Watched<Vector2> anchorMin{this, {0.5f, 0.5f}};
    Watched<Vector2> anchorMax{this, {0.5f, 0.5f}};
    // Size added to the anchored span, in parent units.
    Watched<Vector2> sizeDelta{this, {100.0f, 100.0f}};
    // Fraction of the own rectangle that the position marks.
    Watched<Vector2> pivot{this, {0.5f, 0.5f}};

    // Local rectangle relative to the pivot.
    Rect GetRect() const;
    Vector2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // Lower left, upper left, upper right, lower right, in world (screen) space.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Bounding box of the world corners.
    Rect GetScreenRect() const;
    // The point (screen pixels) lies inside the rectangle, rotation and scale included.
    bool ContainsScreenPoint(Vector2 point) const;
    // Screen point to the rectangle's local space (relative to the pivot).
    Vector2 ScreenToLocalPoint(Vector2 point) const;
    void SetSizeWithCurrentAnchors(bool horizontal, float size);

    // Content may give "anchoredPosition"; it is applied once, on Awake.
    void Awake() override;

private:
    void OnFieldChanged() override;

    static const bool registered_;
    Vector2 loadedAnchoredPosition_{Mathf::Infinity, Mathf::Infinity};

    // Parent rectangle in the parent's local space; the screen for a root.
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
};

} // namespace engine
