#pragma once
// A press-and-hold jump button: a press shorter than half a second jumps once
// on release, a longer hold jumps nothing.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace Tallowick::Wrenfall {

class PlayerController;

class PandHJump : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // Holds at least this long jump nothing.
    static constexpr float longestTap = 0.5f;

    engine::Ref<PlayerController> playerController;
    float _wasHeldFor = 0.0f;
    bool _isHeld = false;
    // Declared and read by nothing.
    float _threshold = 0.0f;

    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
};

} // namespace Tallowick::Wrenfall
