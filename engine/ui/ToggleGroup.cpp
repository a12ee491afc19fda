/*
 * Enforces the group rule over a list of references that toggles join and leave themselves. The
 * group never writes a toggle's state directly: it calls the toggle's setters, which call back
 * into AllowsOff for permission.
 */
#include "engine/ui/ToggleGroup.hpp"

#include <algorithm>

#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Toggle.hpp"

namespace engine {

namespace {
const auto registration = Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (const auto& t : toggles_)
        if (t == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also sweeps out references whose toggle is gone.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Loops over a copy, because a listener fired by SetIsOn may add or remove members and
    // invalidate iterators into toggles_.
    const auto others = toggles_;
    for (const auto& t : others) {
        if (!t || t == toggle || !t->GetIsOn()) continue;
        // Turned off through the toggle itself, which asks AllowsOff: one is now on.
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->GetIsOn(); });
}

bool ToggleGroup::AllowsOff(const Toggle* toggle) const {
    if (allowSwitchOff) return true;
    // Another live member must be on. When A is on and B has just turned on, A may go off; with A
    // alone it may not.
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [&](const Ref<Toggle>& t) { return t && t != toggle && t->GetIsOn(); });
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool previous = allowSwitchOff;
    // Lifted for the loop, or the last toggle on would refuse to turn off. Listeners that run
    // meanwhile see it as true.
    allowSwitchOff = true;
    const auto all = toggles_;
    for (const auto& t : all) {
        if (!t) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = previous;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (t && t->GetIsOn()) out.push_back(t.Get());
    return out;
}

} // namespace engine
