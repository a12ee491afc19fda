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

void Graphic::Awake() {
    if (!dynamic_cast<RectTransform*>(gameObject->transform)) gameObject->AddComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const { return gameObject->GetComponentInParent<Canvas>(true); }

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(gameObject->transform); }

bool Graphic::IsHitBy(Vector2 screenPoint) const {
    if (!raycastTarget || !IsActiveAndEnabled()) return false;
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsActiveAndEnabled()) return false;
    if (!CanvasGroup::BlocksRaycasts(*gameObject)) return false;
    RectTransform* rt = GetRectTransform();
    return rt && rt->ContainsScreenPoint(screenPoint);
}

} // namespace engine
