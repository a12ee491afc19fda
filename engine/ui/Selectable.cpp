/*
 * Tracks whether a pointer is over or pressing the widget, and selects its object on a press if
 * selectOnPress allows. Derived widgets call OnPointerDown first, then add their own response.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

namespace {
const auto registration = Register<Selectable>("Selectable")
                              .Field("interactable", &Selectable::interactable)
                              .Field("targetGraphic", &Selectable::targetGraphic)
                              .Field("selectOnPress", &Selectable::selectOnPress);
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(*gameObject); }

void Selectable::OnPointerDown(PointerEventData&) {
    // A refused press changes neither the pressed state nor the selection.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    pointerDown_ = true;
    if (!selectOnPress) return;
    if (EventSystem* es = EventSystem::current.Get()) es->SetSelectedGameObject(gameObject);
}

// Clears without testing IsInteractable, so a widget locked during a press is still released.
void Selectable::OnPointerUp(PointerEventData&) { pointerDown_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

// Stops old pointer state from showing when the widget is enabled again.
void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
}

} // namespace engine
