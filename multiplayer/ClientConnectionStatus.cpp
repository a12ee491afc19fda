/*
 * Shows and hides one text label. Showing activates it, sets the text and, for a positive
 * duration, starts a coroutine that calls the hide method after the wait; the same method is also
 * registered as a named operation. turnTextOffRoutine holds the timer that a later timed call has
 * to stop.
 */
#include "multiplayer/ClientConnectionStatus.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientConnectionStatus>("ClientConnectionStatus")
                              .Field("ConnectionStatusText", &ClientConnectionStatus::ConnectionStatusText);
} // namespace

void ClientConnectionStatus::Awake() {
    RegisterOperation("TurnOffConnectionStatusTextDisplay", [this] { TurnOffConnectionStatusTextDisplay(); });
}

void ClientConnectionStatus::TurnOnConnectionStatusTextAndSetText(const std::string& text, float timeToTurnTextOff) {
    if (!ConnectionStatusText) {
        engine::Debug::LogWarning("ClientConnectionStatus has no status label; not shown: " + text);
        return;
    }
    engine::GameObject* label = ConnectionStatusText->gameObject;
    if (!label->IsActiveSelf()) label->SetActive(true);
    ConnectionStatusText->SetText(text);
    if (timeToTurnTextOff <= 0.0f) return;
    // The earlier timer must stop first: if a 5 second banner is replaced after 3 seconds by
    // another of 5, the old timer would hide the new text after only 2.
    StopCoroutine(turnTextOffRoutine);
    turnTextOffRoutine = StartCoroutine(TurnTextOffAfter(timeToTurnTextOff));
}

void ClientConnectionStatus::TurnOffConnectionStatusTextDisplay() {
    if (!ConnectionStatusText) return;
    ConnectionStatusText->gameObject->SetActive(false);
    ConnectionStatusText->SetText("");
}

engine::Routine ClientConnectionStatus::TurnTextOffAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    TurnOffConnectionStatusTextDisplay();
}

} // namespace Tallowick::Wrenfall
