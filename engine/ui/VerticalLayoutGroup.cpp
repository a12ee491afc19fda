/*
 * Places children in a column by setting their local positions, with y growing upwards. Both
 * engine callbacks run LayOut, which first lets a fitter resize the object to GetPreferredSize,
 * then reads the resulting rectangle and walks a cursor down from its top edge. Measuring and
 * placing share one child filter, so they agree on who takes room.
 */
#include "engine/ui/VerticalLayoutGroup.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {
const auto registration = Register<VerticalLayoutGroup>("VerticalLayoutGroup")
                              .Field("padding", &VerticalLayoutGroup::padding)
                              .Field("spacing", &VerticalLayoutGroup::spacing)
                              .Field("childControlWidth", &VerticalLayoutGroup::childControlWidth);

// The children that take room, in sibling order.
std::vector<RectTransform*> LaidOutChildren(const Transform& parent) {
    std::vector<RectTransform*> out;
    for (Transform* child : parent.Children()) {
        // Looks at the child's own flag, not its parents', so the size can be measured while the
        // group itself is inactive.
        if (!child->gameObject->IsActiveSelf()) continue;
        if (auto* rect = dynamic_cast<RectTransform*>(child)) out.push_back(rect);
    }
    return out;
}
} // namespace

void VerticalLayoutGroup::OnEnable() { LayOut(); }

void VerticalLayoutGroup::LateUpdate() { LayOut(); }

RectTransform* VerticalLayoutGroup::OwnRect() const { return dynamic_cast<RectTransform*>(gameObject->transform); }

Vector2 VerticalLayoutGroup::GetPreferredSize() const {
    const std::vector<RectTransform*> children = LaidOutChildren(*transform);
    float widest = 0.0f;
    float height = 0.0f;
    for (const RectTransform* child : children) {
        const Rect r = child->GetRect();
        widest = std::max(widest, r.width);
        height += r.height;
    }
    // Gaps lie between children: three of height 20 with spacing 5 give 60 + 10 = 70 before
    // padding. The test also keeps the unsigned size() - 1 from wrapping when there are none.
    if (children.size() > 1) height += spacing * static_cast<float>(children.size() - 1);
    return {widest + padding.Horizontal(), height + padding.Vertical()};
}

void VerticalLayoutGroup::LayOut() {
    RectTransform* own = OwnRect();
    // An object with a plain Transform has no area to lay out in.
    if (!own) return;
    if (auto* fitter = GetComponent<ContentSizeFitter>()) fitter->Fit(GetPreferredSize());

    const Rect area = own->GetRect();
    // Padding wider than the rectangle gives width 0, not a negative one.
    const float innerWidth = std::max(0.0f, area.width - padding.Horizontal());
    float top = area.y + area.height - padding.top;
    for (RectTransform* child : LaidOutChildren(*transform)) {
        // Resized before its rectangle is read, since the placement below uses the new size.
        if (childControlWidth) child->SetSizeWithCurrentAnchors(true, innerWidth);
        const Rect r = child->GetRect();
        // The child's rectangle is relative to its pivot, which its local position marks.
        const float x = area.x + padding.left - r.x;
        // With top at 40 and a child 20 high around a central pivot (r.y = -10), y is 40 - 10 =
        // 30, which puts its upper edge at 40. With spacing 5 the next child starts at 15.
        const float y = top - (r.y + r.height);
        // Laid out every frame: a child already in place is left alone, so it tells no listener it moved.
        const Vector3 local = child->GetLocalPosition();
        if (local.x != x || local.y != y) child->SetLocalPosition(Vector3(x, y, local.z));
        top -= r.height + spacing;
    }
}

} // namespace engine
