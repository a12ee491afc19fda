/*
 * Links one tab to its TabGroup: Awake subscribes the button, and pointer events are then passed
 * on to the group with the button as argument. A click does not call Select here; it goes to the
 * group's OnTabSelected.
 */
#include "levels/settings/TabButton.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "levels/settings/TabGroup.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<TabButton>("TabButton")
                              .Field("m_TabGroup", &TabButton::m_TabGroup)
                              .Field("onTabSelected", &TabButton::onTabSelected)
                              .Field("onTabDeselected", &TabButton::onTabDeselected);
} // namespace

void TabButton::Awake() {
    // Fetched before Subscribe, so the image is already set when the group receives the button.
    m_BackgroundImage = GetComponent<engine::Image>();
    // Without a group the tab stays unsubscribed, and the pointer handlers test the reference
    // again and do nothing.
    if (!m_TabGroup) {
        engine::Debug::Log("TabButton " + gameObject->name + " has no tab group");
        return;
    }
    m_TabGroup->Subscribe(this);
}

void TabButton::OnPointerClick(engine::PointerEventData&) {
    if (m_TabGroup) m_TabGroup->OnTabSelected(this);
}

void TabButton::OnPointerEnter(engine::PointerEventData&) {
    if (m_TabGroup) m_TabGroup->OnTabEnter(this);
}

void TabButton::OnPointerExit(engine::PointerEventData&) {
    if (m_TabGroup) m_TabGroup->OnTabExit(this);
}

void TabButton::Select() { onTabSelected.Invoke(); }
void TabButton::Deselect() { onTabDeselected.Invoke(); }

} // namespace Tallowick::Wrenfall
