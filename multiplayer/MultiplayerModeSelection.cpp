/*
 * Keeps a mode index and a scrollbar position in step: each accepted press changes the index by
 * one and moves the bar by Step in the opposite direction. Start must run first, since Step is 0
 * until then and the bar would stay still.
 */
#include "multiplayer/MultiplayerModeSelection.hpp"

#include <string>

#include "engine/Debug.hpp"
#include "engine/Mathf.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<MultiplayerModeSelection>("MultiplayerModeSelection")
                              .Field("scrollbar", &MultiplayerModeSelection::scrollbar)
                              .Field("IncludedModes", &MultiplayerModeSelection::IncludedModes)
                              .Field("CurrentModeIndex", &MultiplayerModeSelection::CurrentModeIndex);
} // namespace

void MultiplayerModeSelection::Awake() {
    RegisterOperation("Increment", [this] { Increment(); });
    RegisterOperation("Decrement", [this] { Decrement(); });
}

void MultiplayerModeSelection::Start() {
    // Zero modes would make the division below divide by zero; as one mode, Step becomes 1. Four
    // modes give a Step of 0.25.
    if (IncludedModes == 0) IncludedModes = 1;
    Step = 1.0f / static_cast<float>(IncludedModes);
}

void MultiplayerModeSelection::MoveBar(float by) {
    // Clamping keeps the bar within 0 to 1 even when the index can still move but the bar is
    // already at its end.
    scrollbar->SetValue(engine::Mathf::Clamp01(scrollbar->GetValue() + by));
}

void MultiplayerModeSelection::Increment() {
    // Index 0 is the lower stop. From index 1 with a Step of 0.25, the index becomes 0 and the bar
    // rises by 0.25.
    if (scrollbar && CurrentModeIndex > 0) {
        --CurrentModeIndex;
        MoveBar(Step);
    }
    engine::Debug::Log("Index value: " + std::to_string(CurrentModeIndex));
}

void MultiplayerModeSelection::Decrement() {
    // The test is made before the change, so index 1 may still become 2, and 2 is the upper stop.
    // The log line below is written even when nothing moved.
    if (scrollbar && CurrentModeIndex <= 1) {
        ++CurrentModeIndex;
        MoveBar(-Step);
    }
    engine::Debug::Log("Index value: " + std::to_string(CurrentModeIndex));
}

} // namespace Tallowick::Wrenfall
