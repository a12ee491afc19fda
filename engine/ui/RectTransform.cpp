/*
 * Turns anchors, pivot and size into rectangles, and anchored positions into local ones. GetRect
 * asks ParentRect, which asks the parent's GetRect, and so on up to the screen; nothing is cached,
 * so a resized ancestor shows at the next call. The anchored position is not stored either: it is
 * the local position minus AnchorReference, so a changed anchor alters what it reads while the
 * object stays put.
 */
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

#include "engine/content/TypeBuilder.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/RaycastTargets.hpp"

namespace engine {

// A static member, so that it may name the private loadedAnchoredPosition_; the comma discards the
// chain's result and yields true.
const bool RectTransform::registered_ = (Register<RectTransform>("RectTransform")
                                             .Field("anchorMin", &RectTransform::anchorMin)
                                             .Field("anchorMax", &RectTransform::anchorMax)
                                             .Field("sizeDelta", &RectTransform::sizeDelta)
                                             .Field("pivot", &RectTransform::pivot)
                                             .Field("anchoredPosition", &RectTransform::loadedAnchoredPosition_),
                                         true);

void RectTransform::OnFieldChanged() { RaycastTargets::Changed(); }

void RectTransform::Awake() {
    // Infinity in either coordinate means that there is nothing to apply, and the local position
    // stays.
    if (std::isfinite(loadedAnchoredPosition_.x) && std::isfinite(loadedAnchoredPosition_.y))
        SetAnchoredPosition(loadedAnchoredPosition_);
    // Applied once: a copy of this live object keeps where it is now.
    loadedAnchoredPosition_ = Vector2(Mathf::Infinity, Mathf::Infinity);
}

Rect RectTransform::ParentRect() const {
    // With no parent, or a parent that has a plain Transform, the cast gives null and the screen
    // is used.
    if (auto* parent = dynamic_cast<const RectTransform*>(GetParent())) return parent->GetRect();
    const float w = static_cast<float>(Screen::width);
    const float h = static_cast<float>(Screen::height);
    // A root's parent space is the screen itself, origin lower left.
    return Rect(0.0f, 0.0f, w, h);
}

Rect RectTransform::GetRect() const {
    const Rect parent = ParentRect();
    // Parent width 800, anchors 0.25 to 0.75 and sizeDelta 100 give 400 + 100 = 500; with pivot
    // 0.5 the rectangle then starts at x = -250.
    const float width = parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    const float height = parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return Rect(-pivot.x * width, -pivot.y * height, width, height);
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    // The pivot picks the point between the anchors: anchors 0.25 to 0.75 with pivot 0 give 0.25,
    // which in a parent from -400 to 400 is x = -200.
    const Vector2 anchor(anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                         anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y);
    return {parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
}

Vector2 RectTransform::GetAnchoredPosition() const {
    const Vector3 local = GetLocalPosition();
    return Vector2(local.x, local.y) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector2 p = AnchorReference() + position;
    SetLocalPosition(Vector3(p.x, p.y, GetLocalPosition().z));
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = GetRect();
    return {TransformPoint(Vector3(r.x, r.y, 0.0f)), TransformPoint(Vector3(r.x, r.y + r.height, 0.0f)),
            TransformPoint(Vector3(r.x + r.width, r.y + r.height, 0.0f)),
            TransformPoint(Vector3(r.x + r.width, r.y, 0.0f))};
}

// Takes the extremes of all four corners because rotation can make any of them the outermost: a
// 100 by 100 square turned by 45 degrees reports about 141 by 141.
Rect RectTransform::GetScreenRect() const {
    const auto c = GetWorldCorners();
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const auto& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 point) const {
    const Vector3 local = InverseTransformPoint(Vector3(point.x, point.y, GetPosition().z));
    return Vector2(local.x, local.y);
}

bool RectTransform::ContainsScreenPoint(Vector2 point) const { return GetRect().Contains(ScreenToLocalPoint(point)); }

// Solves GetRect for sizeDelta on one axis: 300 wanted over anchors spanning 200 of the parent
// stores 100. The other axis keeps its value.
void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    const Rect parent = ParentRect();
    const Vector2 old = sizeDelta;
    const Vector2 resized = horizontal ? Vector2(size - parent.width * (anchorMax.x - anchorMin.x), old.y)
                                       : Vector2(old.x, size - parent.height * (anchorMax.y - anchorMin.y));
    // Layouts ask every frame; an unchanged size is not a change.
    if (resized.x != old.x || resized.y != old.y) sizeDelta = resized;
}

} // namespace engine
