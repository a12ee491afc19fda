#include "engine/ui/Canvas.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {
const auto kinds = RegisterEnum<RenderMode>({{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                             {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                             {"WorldSpace", RenderMode::WorldSpace}});
const auto registration = Register<Canvas>("Canvas")
                              .Field("renderMode", &Canvas::renderMode)
                              .Field("sortingOrder", &Canvas::sortingOrder)
                              .Field("scaleFactor", &Canvas::scaleFactor)
                              .Field("overrideSorting", &Canvas::overrideSorting);
} // namespace

void Canvas::Awake() {
    // A canvas is always laid out in screen pixels.
    if (!dynamic_cast<RectTransform*>(gameObject->transform)) gameObject->AddComponent<RectTransform>();
    FitToScreen();
}

void Canvas::Update() { FitToScreen(); }

bool Canvas::IsRootCanvas() const {
    Transform* p = transform->GetParent();
    return !p || !p->gameObject->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::GetRootCanvas() {
    Canvas* root = this;
    for (Transform* p = transform->GetParent(); p; p = p->GetParent())
        if (auto* c = p->gameObject->GetComponent<Canvas>()) root = c;
    return root;
}

RectTransform* Canvas::GetRectTransform() const { return dynamic_cast<RectTransform*>(gameObject->transform); }

void Canvas::FitToScreen() {
    // A world-space canvas keeps its placement; asked first, as it is the cheap question.
    if (renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = GetRectTransform();
    if (!rt || !IsRootCanvas()) return;
    const float scale = scaleFactor > 0.0f ? scaleFactor : 1.0f;
    const float w = static_cast<float>(Screen::width);
    const float h = static_cast<float>(Screen::height);
    rt->anchorMin = rt->anchorMax = Vector2(0.0f, 0.0f);
    rt->pivot = Vector2(0.5f, 0.5f);
    rt->sizeDelta = Vector2(w / scale, h / scale);
    rt->SetLocalPosition(Vector3(w * 0.5f, h * 0.5f, 0.0f));
    rt->SetLocalRotation(Quaternion::identity);
    rt->SetLocalScale(Vector3(scale, scale, 1.0f));
}

} // namespace engine
