/*
 * Turns menu button operations into the flags that say which loadout and slot are being edited.
 * Awake registers the operations; a press clears its own group of flags, and a routine then raises
 * one flag through the lookup tables. Loadout flags and slot flags are separate groups, so
 * choosing a loadout leaves the slot flags as they were. IsEditedSlot joins the two groups.
 */
#include "loadout_menus/WeaponLoadoutSelection.hpp"

#include <array>
#include <string>

#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
using S = WeaponLoadoutSelection;
const auto registration = engine::Register<S>("WeaponLoadoutSelection");

// Chosen indexes this by loadout minus 1, so the order must stay loadout 1 to 4.
const std::array<bool*, WeaponRoster::LoadoutCount> chosenFlags = {&S::WeaponLoadout1Chosen, &S::WeaponLoadout2Chosen,
                                                                   &S::WeaponLoadout3Chosen, &S::WeaponLoadout4Chosen};
// In pair order: loadout 1 primary, loadout 1 secondary, ...
const std::array<bool*, WeaponRoster::PairCount> slotFlags = {
    &S::WeaponLoadout1Primary, &S::WeaponLoadout1Secondary, &S::WeaponLoadout2Primary, &S::WeaponLoadout2Secondary,
    &S::WeaponLoadout3Primary, &S::WeaponLoadout3Secondary, &S::WeaponLoadout4Primary, &S::WeaponLoadout4Secondary};

// The routine names: Loadout2Choice, Loadout2SecondaryEnum.
std::string ChoiceRoutineName(int loadout) { return "Loadout" + std::to_string(loadout) + "Choice"; }
std::string SlotRoutineName(int loadout, WeaponSlot slot) {
    return "Loadout" + std::to_string(loadout) + WeaponRoster::SlotName(slot) + "Enum";
}
} // namespace

// The loadout must be 1 to 4, as nothing is checked here; 0 would index far outside the table.
bool& WeaponLoadoutSelection::Chosen(int loadout) { return *chosenFlags[static_cast<std::size_t>(loadout - 1)]; }

// Pair gives the index: loadout 2 secondary is (2 - 1) * 2 + 1 = 3, the fourth entry of slotFlags.
bool& WeaponLoadoutSelection::SlotChosen(int loadout, WeaponSlot slot) {
    return *slotFlags[static_cast<std::size_t>(WeaponRoster::Pair(loadout, slot))];
}

// A slot flag of another loadout does not count: with loadout 2 chosen and only loadout 1 primary
// set, no pair is edited until a slot is pressed.
bool WeaponLoadoutSelection::IsEditedSlot(int loadout, WeaponSlot slot) {
    return Chosen(loadout) && SlotChosen(loadout, slot);
}

void WeaponLoadoutSelection::Awake() {
    for (int loadout = 1; loadout <= WeaponRoster::LoadoutCount; ++loadout) {
        // The lambda copies the loadout, so each operation keeps the number of its own pass
        // through the loop.
        RegisterOperation("ChooseLoadout" + std::to_string(loadout), [this, loadout] { ChooseLoadout(loadout); });
        for (WeaponSlot slot : {WeaponSlot::Primary, WeaponSlot::Secondary}) {
            RegisterOperation("Loadout" + std::to_string(loadout) + WeaponRoster::SlotName(slot) + "Weapon",
                              [this, loadout, slot] { ChooseSlot(loadout, slot); });
        }
    }
    RegisterOperation("ResetLoadoutChoice", [] { ResetLoadoutChoice(); });
    RegisterOperation("ResetChosenWeapon", [] { ResetChosenWeapon(); });
}

void WeaponLoadoutSelection::ResetLoadoutChoice() {
    for (bool* flag : chosenFlags) *flag = false;
}

// Clears the slots of all four loadouts, not just the chosen one.
void WeaponLoadoutSelection::ResetChosenWeapon() {
    for (bool* flag : slotFlags) *flag = false;
}

void WeaponLoadoutSelection::ChooseLoadout(int loadout) {
    ResetLoadoutChoice();
    StartCoroutine(ChoiceRoutineName(loadout), LoadoutChoice(loadout));
}

void WeaponLoadoutSelection::ChooseSlot(int loadout, WeaponSlot slot) {
    ResetChosenWeapon();
    StartCoroutine(SlotRoutineName(loadout, slot), SlotChoice(loadout, slot));
}

engine::Routine WeaponLoadoutSelection::LoadoutChoice(int loadout) {
    co_yield engine::WaitForSeconds(0.0f);
    Chosen(loadout) = true;
    engine::Debug::Log("Loadout " + std::to_string(loadout) + " Selected");
}

engine::Routine WeaponLoadoutSelection::SlotChoice(int loadout, WeaponSlot slot) {
    co_yield engine::WaitForSeconds(0.0f);
    bool& flag = SlotChosen(loadout, slot);
    flag = true;
    engine::Debug::Log("Loadout " + std::to_string(loadout) + " " + WeaponRoster::SlotName(slot) +
                       " Weapon = " + (flag ? "True" : "False"));
}

} // namespace Tallowick::Wrenfall
