/*
 * Resizes the object's own rectangle to a preferred size handed in by the caller, one axis at a
 * time. An axis left Unconstrained keeps its size, and a disabled fitter changes nothing.
 */
#include "engine/ui/ContentSizeFitter.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {
const bool enumRegistered =
    RegisterEnum<ContentSizeFitter::FitMode>({{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                                              {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
const auto registration = Register<ContentSizeFitter>("ContentSizeFitter")
                              .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
                              .Field("verticalFit", &ContentSizeFitter::verticalFit);
} // namespace

void ContentSizeFitter::Fit(Vector2 preferred) {
    if (!IsEnabled()) return;
    // An object may carry a plain Transform, which has no size to set; the cast then gives null
    // and the call does nothing.
    auto* rect = dynamic_cast<RectTransform*>(gameObject->transform);
    if (!rect) return;
    if (horizontalFit == FitMode::PreferredSize) rect->SetSizeWithCurrentAnchors(true, preferred.x);
    if (verticalFit == FitMode::PreferredSize) rect->SetSizeWithCurrentAnchors(false, preferred.y);
}

} // namespace engine
