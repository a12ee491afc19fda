/*
 * Keeps one tab of a strip selected and repaints the strip whenever the pointer or the selection
 * moves. Buttons join through Subscribe; pointer events then repaint from idle, while
 * OnTabSelected alone changes m_SelectedTab and switches pages. Start makes the first selection,
 * so it finds only buttons that have subscribed by then.
 */
#include "levels/settings/TabGroup.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "levels/settings/TabButton.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<TabGroup>("TabGroup")
                              .Field("objectsToSwap", &TabGroup::objectsToSwap)
                              .Field("tabIdle", &TabGroup::tabIdle)
                              .Field("tabHover", &TabGroup::tabHover)
                              .Field("tabActive", &TabGroup::tabActive);

void SetPicture(TabButton& button, const std::string& sprite) {
    if (engine::Image* image = button.BackgroundImage()) image->sprite = sprite;
}
} // namespace

void TabGroup::Start() { SelectFirstTab(); }

void TabGroup::Subscribe(TabButton* button) {
    if (!button) return;
    if (std::find(m_TabButtons.begin(), m_TabButtons.end(), button) == m_TabButtons.end())
        m_TabButtons.emplace_back(button);
}

void TabGroup::OnTabEnter(TabButton* button) {
    ResetTabs();
    if (button && m_SelectedTab != button) SetPicture(*button, tabHover);
}

void TabGroup::OnTabExit(TabButton*) { ResetTabs(); }

void TabGroup::OnTabSelected(TabButton* button) {
    if (!button) return;
    if (m_SelectedTab) m_SelectedTab->Deselect();
    m_SelectedTab = button;
    button->Select();
    // Runs after m_SelectedTab has moved, so the tab just left is no longer skipped and goes back
    // to the idle picture.
    ResetTabs();
    SetPicture(*button, tabActive);
    // Pages follow hierarchy order, not subscription order: a button at sibling index 2 shows
    // objectsToSwap[2] and hides the rest, and an index past the end hides every page.
    const int index = button->transform->GetSiblingIndex();
    for (int i = 0; i < static_cast<int>(objectsToSwap.size()); ++i)
        if (objectsToSwap[i]) objectsToSwap[i]->SetActive(i == index);
}

void TabGroup::ResetTabs() {
    for (auto& button : m_TabButtons)
        if (button && button != m_SelectedTab) SetPicture(*button, tabIdle);
}

void TabGroup::SelectFirstTab() {
    for (auto& button : m_TabButtons) {
        if (button && button->transform->GetSiblingIndex() == 0) {
            OnTabSelected(button.Get());
            return;
        }
    }
}

} // namespace Tallowick::Wrenfall
