#pragma once
// Developer panel for room matches: two drop-downs of test items set the
// weapon pair of loadout 1 in the weapon loadout code held in memory (not
// uploaded) when the room starts. It replaces the player's loadout, so it
// works only with the developer setting "testLogins" on, and only a developer
// test scene places it. The connection's room-start handler presses it
// through Instance(), which is null without a panel.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Dropdown;
}

namespace Tallowick::Wrenfall {

class TestEditLoudoutPanel : public engine::Behaviour {
public:
    static constexpr const char* TemplateCode = "01_02_01_02_01_02_01_02>1";

    // The panel made last; null once it is destroyed.
    static TestEditLoudoutPanel* Instance();

    engine::Ref<engine::Dropdown> loadoutDropDown_1;
    engine::Ref<engine::Dropdown> loadoutDropDown_2;

    void OnStartButtonPressed();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace Tallowick::Wrenfall
