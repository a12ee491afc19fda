#include "engine/ui/Canvas.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/RaycastTargets.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {
// Exactly equal: the engine's vector equality is approximate.
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

const auto kinds = RegisterEnum<RenderMode>({{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                             {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                             {"WorldSpace", RenderMode::WorldSpace}});
const auto registration = Register<Canvas>("Canvas")
                              .Field("renderMode", &Canvas::renderMode)
                              .Field("sortingOrder", &Canvas::sortingOrder)
                              .Field("scaleFactor", &Canvas::scaleFactor)
                              .Field("overrideSorting", &Canvas::overrideSorting);
} // namespace

Canvas::~Canvas() { RaycastTargets::CanvasesChanged(); }

void Canvas::Awake() {
    // A canvas is always laid out in screen pixels.
    if (!dynamic_cast<RectTransform*>(gameObject->transform)) gameObject->AddComponent<RectTransform>();
    // Present, even disabled, it decides which canvas is the root.
    RaycastTargets::CanvasesChanged();
    FitToScreen();
}

void Canvas::OnEnable() { RaycastTargets::CanvasesChanged(); }

void Canvas::OnDisable() { RaycastTargets::CanvasesChanged(); }

void Canvas::OnFieldChanged() { RaycastTargets::CanvasesChanged(); }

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
    // Done every frame: only what differs is written, so a canvas that fits
    // tells no one (the hit test, its children's listeners) that it moved.
    auto place = [](auto& field, const auto& value) {
        if (!Same(field, value)) field = value;
    };
    place(rt->anchorMin, Vector2(0.0f, 0.0f));
    place(rt->anchorMax, Vector2(0.0f, 0.0f));
    place(rt->pivot, Vector2(0.5f, 0.5f));
    place(rt->sizeDelta, Vector2(w / scale, h / scale));
    const Vector3 position(w * 0.5f, h * 0.5f, 0.0f);
    if (!Same(rt->GetLocalPosition(), position)) rt->SetLocalPosition(position);
    const Quaternion rotation = rt->GetLocalRotation();
    if (rotation.x != 0.0f || rotation.y != 0.0f || rotation.z != 0.0f || rotation.w != 1.0f)
        rt->SetLocalRotation(Quaternion::identity);
    const Vector3 scaled(scale, scale, 1.0f);
    if (!Same(rt->GetLocalScale(), scaled)) rt->SetLocalScale(scaled);
}

} // namespace engine
