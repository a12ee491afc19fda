#include "engine/ui/Graphic.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {
const auto registration =
    Register<Graphic>("Graphic").Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

Graphic::Graphic() {
    RegisterOperation("SetColorAlpha", [this](float alpha) { color.a = alpha; });
}

void Graphic::Awake() {
    if (!dynamic_cast<RectTransform*>(gameObject->transform)) gameObject->AddComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const { return gameObject->GetComponentInParent<Canvas>(true); }

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(gameObject->transform); }

bool Graphic::IsHitBy(Vector2 screenPoint) const {
    if (!raycastTarget || !IsActiveAndEnabled()) return false;
    // The rectangle first: most graphics are not under the point, and the
    // canvas and group checks walk every parent.
    RectTransform* rt = GetRectTransform();
    if (!rt || !rt->ContainsScreenPoint(screenPoint)) return false;
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsActiveAndEnabled()) return false;
    return CanvasGroup::BlocksRaycasts(*gameObject);
}

} // namespace engine
