#pragma once
// Which gun sits in which slot of which weapon loadout, as 136 class-wide
// flags (loadout by loadout, gun by gun in roster order, primary before
// secondary), and the equip rule: a gun goes into the edited slot unless it
// already holds the other slot of that loadout, when the slot's pop-out shows
// and the slot keeps the gun it had. An equip clears the edited slot at the
// press and sets it on the next frame. Also the first-time defaults and the
// marker of the loadout in use.

#include <array>
#include <optional>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "loadout_menus/WeaponRoster.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class CustomisationChanges : public engine::Behaviour {
public:
    static constexpr int FlagCount = WeaponRoster::LoadoutCount * WeaponRoster::GunCount * WeaponRoster::SlotCount;
    // The first-time defaults: the Flamethrower in every primary slot, the Shotgun in every secondary one.
    static constexpr int FirstTimePrimary = 7;
    static constexpr int FirstTimeSecondary = 15;

    // <stem>EquippedLoadout<L><Primary|Secondary>, in declaration order; all false at program start.
    static inline std::array<bool, FlagCount> equippedFlags{};
    static bool& Equipped(int position, int loadout, WeaponSlot slot);
    // The slot shows one gun (or none) as a stored code has it: its other flags are cleared.
    static void SetSlot(int loadout, WeaponSlot slot, std::optional<int> position);

    engine::Ref<engine::GameObject> Loadout1Selected;
    engine::Ref<engine::GameObject> Loadout2Selected;
    engine::Ref<engine::GameObject> Loadout3Selected;
    engine::Ref<engine::GameObject> Loadout4Selected;
    engine::Ref<engine::GameObject> PrimaryPopout;
    engine::Ref<engine::GameObject> SecondaryPopout;

    // The gun's equip operation (AlienGunEquip ... ToasterGunEquip).
    void Equip(int position);
    // Empties the edited slot.
    void DisableNonUpgradedBooleans();
    // Without a stored weapon loadout at sign-in: marker 1 and the first-time guns.
    void FirstTimeCheck();
    // Shows the chosen loadout's marker and hides the other three.
    void SetPrimaryLoadoutUI();

    void Awake() override;

private:
    // Per pair, the flags an equip's press cleared.
    using Cleared = std::array<std::array<bool, WeaponRoster::GunCount>, WeaponRoster::PairCount>;

    Cleared ClearEditedSlots();
    engine::Routine Appear(int position, Cleared cleared);
    engine::Ref<engine::GameObject>& Marker(int loadout);
};

} // namespace Tallowick::Wrenfall
