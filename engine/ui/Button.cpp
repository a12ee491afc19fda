/*
 * Routes pointer clicks through Press, so taps and clicks from code pass the same active and
 * interactable check.
 */
#include "engine/ui/Button.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace engine {

namespace {
const auto registration = Register<Button>("Button").Base<Selectable>().Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

} // namespace engine
