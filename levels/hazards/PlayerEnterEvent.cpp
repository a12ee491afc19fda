/*
 * Fires the designer's event on a tagged player entry; isTriggered outlives the entry and only
 * matters while trigger_once is on.
 */
#include "levels/hazards/PlayerEnterEvent.hpp"

#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<PlayerEnterEvent>("PlayerEnterEvent")
                              .Field("onTriggered", &PlayerEnterEvent::onTriggered)
                              .Field("trigger_once", &PlayerEnterEvent::trigger_once);
} // namespace

void PlayerEnterEvent::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    if (trigger_once && isTriggered) return;
    onTriggered.Invoke();
    // Set without trigger_once too, so switching trigger_once on after an entry blocks the next
    // one.
    isTriggered = true;
}

} // namespace Tallowick::Wrenfall
