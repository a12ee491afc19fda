/*
 * Switches the costume menu between four loadouts. Choosing a loadout or opening its picker first
 * clears the flags of that kind and then raises one, so a single flag of the kind is set
 * afterwards. The flags are static and outlive any one instance, whereas the panels and buttons
 * belong to the instance. Tabs and pickers are separate steps: choosing a tab leaves the picker
 * flags alone, and the reverse.
 */
#include "loadout_menus/CharacterLoadouts.hpp"

#include <array>
#include <string>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
using C = CharacterLoadouts;
const auto registration = engine::Register<C>("CharacterLoadouts")
                              .Field("Loadouts", &C::Loadouts)
                              .Field("LoadoutSelectButtons", &C::LoadoutSelectButtons)
                              .Field("LoadoutUnselectButtons", &C::LoadoutUnselectButtons);

// Position 0 is loadout 1, so lookups by loadout number subtract one first.
const std::array<bool*, C::LoadoutCount> tabFlags = {&C::CharacterLoadout1, &C::CharacterLoadout2,
                                                     &C::CharacterLoadout3, &C::CharacterLoadout4};
const std::array<bool*, C::LoadoutCount> pickerFlags = {&C::CharacterCostume1, &C::CharacterCostume2,
                                                        &C::CharacterCostume3, &C::CharacterCostume4};

void Show(const std::vector<engine::Ref<engine::GameObject>>& objects, int index, bool shown) {
    // An array shorter than four entries is allowed: missing or null entries are skipped.
    if (index < 0 || index >= static_cast<int>(objects.size())) return;
    if (engine::GameObject* o = objects[static_cast<std::size_t>(index)].Get()) o->SetActive(shown);
}
void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) Show(objects, i, shown);
}
} // namespace

// The caller must pass 1 to LoadoutCount; the number is not checked before it indexes the table.
bool& CharacterLoadouts::TabOpen(int loadout) { return *tabFlags[static_cast<std::size_t>(loadout - 1)]; }
bool& CharacterLoadouts::PickerOpen(int loadout) { return *pickerFlags[static_cast<std::size_t>(loadout - 1)]; }

void CharacterLoadouts::Awake() {
    for (int loadout = 1; loadout <= LoadoutCount; ++loadout) {
        // The number is captured by value, so each operation keeps its own after the loop ends:
        // ChooseLoadout3 calls ChooseLoadout(3).
        RegisterOperation("ChooseLoadout" + std::to_string(loadout), [this, loadout] { ChooseLoadout(loadout); });
        RegisterOperation("Loadout" + std::to_string(loadout) + "Costume",
                          [this, loadout] { LoadoutCostume(loadout); });
    }
    RegisterOperation("ResetLoadoutChoice", [this] { ResetLoadoutChoice(); });
    RegisterOperation("ResetCostumeChosen", [] { ResetCostumeChosen(); });
}

void CharacterLoadouts::Start() {
    // A new visit opens on loadout 1 alone: the last visit's tab and picker would otherwise stay open beside it.
    for (bool* flag : tabFlags) *flag = false;
    ResetCostumeChosen();
    CharacterLoadout1 = true;
}

void CharacterLoadouts::ResetLoadoutChoice() {
    ShowAll(Loadouts, false);
    ShowAll(LoadoutSelectButtons, false);
    ShowAll(LoadoutUnselectButtons, false);
    for (bool* flag : tabFlags) *flag = false;
}

void CharacterLoadouts::ResetCostumeChosen() {
    for (bool* flag : pickerFlags) *flag = false;
}

void CharacterLoadouts::ChooseLoadout(int loadout) {
    ResetLoadoutChoice();
    TabOpen(loadout) = true;
    Show(Loadouts, loadout - 1, true);
    Show(LoadoutSelectButtons, loadout - 1, true);
    // For loadout 2 this leaves the selected look on tab 2 and the unselected look on tabs 1, 3
    // and 4.
    for (int other = 1; other <= LoadoutCount; ++other) {
        if (other != loadout) Show(LoadoutUnselectButtons, other - 1, true);
    }
    engine::Debug::Log("Loadout " + std::to_string(loadout) + " Selected");
}

void CharacterLoadouts::LoadoutCostume(int loadout) {
    ResetCostumeChosen();
    PickerOpen(loadout) = true;
}

} // namespace Tallowick::Wrenfall
