#pragma once
// On the left move button: held between pointer down and up.

#include "engine/Behaviour.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace Tallowick::Wrenfall {

class LeftClickHandler : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    bool isHeld = false;

    void OnPointerDown(engine::PointerEventData&) override { isHeld = true; }
    void OnPointerUp(engine::PointerEventData&) override { isHeld = false; }
};

} // namespace Tallowick::Wrenfall
