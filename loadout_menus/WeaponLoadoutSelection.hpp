#pragma once
// Which weapon loadout (1 to 4) and which of its two slots the player is
// editing. The flags are class-wide: one set for the program, kept across
// scenes and never stored. A press clears at once and its routine sets the
// new flag on the next frame, so for one frame nothing is chosen.

#include "engine/Behaviour.hpp"
#include "loadout_menus/WeaponRoster.hpp"

namespace Tallowick::Wrenfall {

class WeaponLoadoutSelection : public engine::Behaviour {
public:
    static inline bool WeaponLoadout1Chosen = true;
    static inline bool WeaponLoadout2Chosen = false;
    static inline bool WeaponLoadout3Chosen = false;
    static inline bool WeaponLoadout4Chosen = false;
    static inline bool WeaponLoadout1Primary = false;
    static inline bool WeaponLoadout1Secondary = false;
    static inline bool WeaponLoadout2Primary = false;
    static inline bool WeaponLoadout2Secondary = false;
    static inline bool WeaponLoadout3Primary = false;
    static inline bool WeaponLoadout3Secondary = false;
    static inline bool WeaponLoadout4Primary = false;
    static inline bool WeaponLoadout4Secondary = false;

    // Loadout 1..4's flag, and its flag for one slot.
    static bool& Chosen(int loadout);
    static bool& SlotChosen(int loadout, WeaponSlot slot);
    // The pair is being edited: its loadout's flag and that loadout's slot flag are both set.
    static bool IsEditedSlot(int loadout, WeaponSlot slot);

    // ChooseLoadout1..4 and Loadout<L>PrimaryWeapon / Loadout<L>SecondaryWeapon.
    void ChooseLoadout(int loadout);
    void ChooseSlot(int loadout, WeaponSlot slot);
    static void ResetLoadoutChoice();
    static void ResetChosenWeapon();

    void Awake() override;

private:
    engine::Routine LoadoutChoice(int loadout);
    engine::Routine SlotChoice(int loadout, WeaponSlot slot);
};

} // namespace Tallowick::Wrenfall
