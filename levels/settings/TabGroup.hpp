#pragma once
// A strip of tabs paging a menu: the tab under the pointer shows the hover
// picture, the selected one the active picture, and exactly the page whose
// index is the selected tab's sibling index is shown.

#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class TabButton;

class TabGroup : public engine::Behaviour {
public:
    // Filled as buttons subscribe.
    std::vector<engine::Ref<TabButton>> m_TabButtons;
    std::vector<engine::Ref<engine::GameObject>> objectsToSwap;
    // Sprite content paths.
    std::string tabIdle;
    std::string tabHover;
    std::string tabActive;
    engine::Ref<TabButton> m_SelectedTab;

    void Start() override;

    void Subscribe(TabButton* button);
    void OnTabEnter(TabButton* button);
    void OnTabExit(TabButton* button);
    void OnTabSelected(TabButton* button);
    void ResetTabs();
    void SelectFirstTab();
};

} // namespace Tallowick::Wrenfall
