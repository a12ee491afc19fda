/*
 * Keeps a switch's state, its check mark and its group in step. Clicks and both setters end in
 * Set, which asks the group before turning off and tells it after turning on; the group then turns
 * the others off through their own Set.
 */
#include "engine/ui/Toggle.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ToggleGroup.hpp"

namespace engine {

const bool Toggle::registered_ = (Register<Toggle>("Toggle")
                                      .Base<Selectable>()
                                      .Field("graphic", &Toggle::graphic)
                                      .Field("isOn", &Toggle::isOn_)
                                      .Field("group", &Toggle::group_)
                                      .Field("onValueChanged", &Toggle::onValueChanged),
                                  true);

void Toggle::Awake() {
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(this);
        // Silent, so loading fires no change events; among members that start on, the last to wake
        // stays on.
        if (isOn_) g->NotifyToggleOn(this, false);
    }
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = group;
    if (group) {
        group->RegisterToggle(this);
        // Unlike in Awake, the members this turns off do fire their events.
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (value == isOn_) return;
    ToggleGroup* g = group_.Get();
    // The last toggle on in an active group stays on, with no event; a disabled group enforces
    // nothing.
    if (!value && g && g->IsActiveAndEnabled() && !g->AllowsOff(this)) return;
    // Stored before the group is told: the others may turn off only if AllowsOff finds this one
    // already on.
    isOn_ = value;
    if (value && g && g->IsActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    ShowGraphic();
    // Comes last, so listeners find the group settled and the mark updated.
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

} // namespace engine
