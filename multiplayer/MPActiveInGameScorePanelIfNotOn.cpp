/*
 * Checks the panel on every update and switches it on when its own active flag is off, so code
 * that hides it has no lasting effect while this component runs.
 */
#include "multiplayer/MPActiveInGameScorePanelIfNotOn.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<MPActiveInGameScorePanelIfNotOn>("MPActiveInGameScorePanelIfNotOn")
                              .Field("objectToTurnOn", &MPActiveInGameScorePanelIfNotOn::objectToTurnOn);
} // namespace

void MPActiveInGameScorePanelIfNotOn::Update() {
    if (objectToTurnOn && !objectToTurnOn->IsActiveSelf()) objectToTurnOn->SetActive(true);
}

} // namespace Tallowick::Wrenfall
