#pragma once
// Scrolling credits: the scroll view moves up at a fixed speed from the top.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace Tallowick::Wrenfall {

class CreditsScroll : public engine::Behaviour {
public:
    // Screen pixels per second, upwards.
    static constexpr float scrollSpeed = 350.0f;

    CreditsScroll();

    engine::Ref<engine::ScrollRect> scrollRect;
    bool canScroll = true;

    void Start() override;
    void Update() override;

    // Back to the top.
    void Reset();
};

} // namespace Tallowick::Wrenfall
