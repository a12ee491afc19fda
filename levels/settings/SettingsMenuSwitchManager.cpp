/*
 * Brings the animator into line with switchStatus on each enable, and does nothing without an
 * animator. Changing the field alone moves nothing until UpdateButtons runs.
 */
#include "levels/settings/SettingsMenuSwitchManager.hpp"

#include "engine/GameObject.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<SettingsMenuSwitchManager>("SettingsMenuSwitchManager")
                              .Field("switchStatus", &SettingsMenuSwitchManager::switchStatus);
} // namespace

void SettingsMenuSwitchManager::OnEnable() { UpdateButtons(); }

void SettingsMenuSwitchManager::UpdateButtons() {
    auto* animator = GetComponent<engine::Animator>();
    if (!animator) return;
    const char* state = switchStatus ? "On" : "Off";
    animator->SetTrigger(state);
    animator->ResetTrigger(switchStatus ? "Off" : "On");
    // Entering the state directly at time 0 avoids depending on a transition from whatever state
    // the animator was in.
    animator->Play(state, -1, 0.0f);
}

} // namespace Tallowick::Wrenfall
