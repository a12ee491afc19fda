#pragma once
// A button that dims while unavailable: its pointer trigger works only in the
// available state, and its pictures and label lose 0.75 alpha when it turns
// unavailable and win it back when it turns available.

#include "engine/Behaviour.hpp"
#include "engine/Color.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class conditionalEventTrigger : public engine::Behaviour {
public:
    static constexpr float alphaStep = 0.75f;

    conditionalEventTrigger();

    bool m_conditionalState = false;
    engine::Ref<engine::EventTrigger> m_trigger;
    engine::Ref<engine::Image> m_image;
    engine::Ref<engine::Image> m_imagePattern;
    engine::Ref<engine::Text> m_text;
    engine::Color m_alphaChange{0.0f, 0.0f, 0.0f, 0.0f};

    void shouldEventsEnableCheck();
    void changeState(bool newState);
};

} // namespace Tallowick::Wrenfall
