/*
 * Keeps an availability flag and shifts the alpha of two images and a label whenever it flips.
 * Changing the state does not touch the pointer trigger; shouldEventsEnableCheck has to be called
 * afterwards to bring it in line.
 */
#include "levels/flow/conditionalEventTrigger.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<conditionalEventTrigger>("conditionalEventTrigger")
                              .Field("m_conditionalState", &conditionalEventTrigger::m_conditionalState)
                              .Field("m_trigger", &conditionalEventTrigger::m_trigger)
                              .Field("m_image", &conditionalEventTrigger::m_image)
                              .Field("m_imagePattern", &conditionalEventTrigger::m_imagePattern)
                              .Field("m_text", &conditionalEventTrigger::m_text);

template <class G>
void Dim(const engine::Ref<G>& graphic, const engine::Color& change) {
    if (graphic) graphic->color = graphic->color - change;
}
} // namespace

conditionalEventTrigger::conditionalEventTrigger() {
    RegisterOperation("shouldEventsEnableCheck", [this] { shouldEventsEnableCheck(); });
    RegisterOperation("changeState", [this](bool newState) { changeState(newState); });
}

void conditionalEventTrigger::shouldEventsEnableCheck() {
    if (m_trigger) m_trigger->SetEnabled(m_conditionalState);
}

void conditionalEventTrigger::changeState(bool newState) {
    // A repeated state must stop here, or the alpha would shift by another step.
    if (newState == m_conditionalState) return;
    m_conditionalState = newState;
    // Dim subtracts the change, so the sign is reversed: turning available subtracts -0.75 and
    // takes alpha 0.25 to 1.0. Red, green and blue stay at zero change.
    m_alphaChange.a = newState ? -alphaStep : alphaStep;
    Dim(m_image, m_alphaChange);
    Dim(m_imagePattern, m_alphaChange);
    Dim(m_text, m_alphaChange);
}

} // namespace Tallowick::Wrenfall
