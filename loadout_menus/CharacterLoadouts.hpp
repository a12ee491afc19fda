#pragma once
// The costume menu's tabs: which loadout's tab is open and which loadout's
// costume picker is open, as class-wide flags the skin controller and the
// costume saver read. Each visit starts with loadout 1's tab alone.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class CharacterLoadouts : public engine::Behaviour {
public:
    static constexpr int LoadoutCount = 4;

    static inline bool CharacterLoadout1 = false;
    static inline bool CharacterLoadout2 = false;
    static inline bool CharacterLoadout3 = false;
    static inline bool CharacterLoadout4 = false;
    static inline bool CharacterCostume1 = false;
    static inline bool CharacterCostume2 = false;
    static inline bool CharacterCostume3 = false;
    static inline bool CharacterCostume4 = false;

    // Loadout 1..4's tab flag and picker flag.
    static bool& TabOpen(int loadout);
    static bool& PickerOpen(int loadout);

    // Entry N - 1 for loadout N: its panel, its tab in the selected look, its tab in the unselected look.
    std::vector<engine::Ref<engine::GameObject>> Loadouts;
    std::vector<engine::Ref<engine::GameObject>> LoadoutSelectButtons;
    std::vector<engine::Ref<engine::GameObject>> LoadoutUnselectButtons;

    // ChooseLoadout1..4: opens the tab.
    void ChooseLoadout(int loadout);
    // Loadout1Costume..4: opens the loadout's costume picker.
    void LoadoutCostume(int loadout);
    void ResetLoadoutChoice();
    static void ResetCostumeChosen();

    void Awake() override;
    void Start() override;
};

} // namespace Tallowick::Wrenfall
