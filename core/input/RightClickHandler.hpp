#pragma once
// On the right move button: held between pointer down and up.

#include "engine/Behaviour.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace Tallowick::Wrenfall {

class RightClickHandler : public engine::Behaviour,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    bool isHeld = false;

    void OnPointerDown(engine::PointerEventData&) override { isHeld = true; }
    void OnPointerUp(engine::PointerEventData&) override { isHeld = false; }
};

} // namespace Tallowick::Wrenfall
