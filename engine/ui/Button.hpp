#pragma once
// A push button: onClick runs when a press is released over it (or on a
// synthetic click), while it is active and interactable.

#include "engine/ui/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // Clicks from code, as a tap would.
    void Press();
};

} // namespace engine
