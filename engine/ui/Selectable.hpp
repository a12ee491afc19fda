#pragma once
// Base of the interactive widgets: the interactable switch (also switched off
// by a canvas group above), the graphic that shows it, and pointer state.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace engine {

class Graphic;

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    // Off: a press leaves the selected object as it is. For controls pressed
    // in play, which code that follows the selection must not take for picked.
    bool selectOnPress = true;

    bool IsInteractable() const;
    bool IsPointerInside() const { return pointerInside_; }
    bool IsPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnDisable() override;

private:
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

} // namespace engine
