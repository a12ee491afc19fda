/*
 * Keeps the hit-test registry in step with one drawable: it joins RaycastTargets while enabled,
 * and reports moves and field changes that could alter a hit. IsHitBy answers whether a point
 * lands on it, while InWorldSpace keeps a cached answer that spares needless reports. OnEnable and
 * OnDisable have to stay paired, since listening_ tells the destructor whether a transform
 * listener is still attached.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RaycastTargets.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {
const auto registration =
    Register<Graphic>("Graphic").Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

Graphic::Graphic() {
    RegisterOperation("SetColorAlpha", [this](float alpha) { color.a = alpha; });
}

Graphic::~Graphic() {
    RaycastTargets::Remove(*this);
    // An object being torn down takes its transform (and listener counts) with it.
    if (listening_ && !gameObject->IsTearingDown()) transform->RemoveListener(*this);
}

// GetRectTransform casts the object's transform, so without this step a plain one would give null
// and IsHitBy would refuse every point.
void Graphic::Awake() {
    if (!dynamic_cast<RectTransform*>(gameObject->transform)) gameObject->AddComponent<RectTransform>();
}

void Graphic::OnEnable() {
    RaycastTargets::Add(*this);
    transform->AddListener(*this);
    listening_ = true;
}

void Graphic::OnDisable() {
    RaycastTargets::Remove(*this);
    transform->RemoveListener(*this);
    listening_ = false;
}

void Graphic::OnTransformChanged() {
    // One that takes no hits (a turning dial needle) moves without changing any.
    if (raycastTarget && !InWorldSpace()) RaycastTargets::Changed();
}

void Graphic::OnFieldChanged() { RaycastTargets::Changed(); }

// The cached answer holds only while both counters stand still; a change of parents or of canvases
// forces a new walk.
bool Graphic::InWorldSpace() {
    if (hierarchySeen_ == Transform::GetHierarchyChangeCount() && canvasesSeen_ == RaycastTargets::CanvasVersion())
        return inWorldSpace_;
    hierarchySeen_ = Transform::GetHierarchyChangeCount();
    canvasesSeen_ = RaycastTargets::CanvasVersion();
    GameObject* root = nullptr;
    // No early exit: the last canvas found is the topmost, and it alone decides. A WorldSpace
    // canvas nested under a root canvas with another mode therefore gives false.
    for (Transform* t = transform; t; t = t->GetParent())
        if (t->gameObject->GetComponent<Canvas>()) root = t->gameObject;
    inWorldSpace_ = root != nullptr;
    if (root)
        for (Canvas* canvas : root->GetComponents<Canvas>())
            if (canvas->renderMode != RenderMode::WorldSpace) inWorldSpace_ = false;
    return inWorldSpace_;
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
