/*
 * Records which gun each weapon loadout has in each slot, as one flag per gun, loadout and slot,
 * and refreshes the matching screen parts. An equip press works in two stages: Equip empties the
 * slots being edited and keeps a copy, then the Appear coroutine fills them with the new gun or
 * puts the old one back. WeaponLoadoutSelection decides which slots are being edited and which
 * loadout is chosen; WeaponRoster supplies the guns and the loadout and slot pairs.
 */
#include "loadout_menus/CustomisationChanges.hpp"

#include <string>

#include "account/ClientUserDataManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "loadout_menus/MenuRecord.hpp"
#include "loadout_menus/WeaponLoadoutSelection.hpp"

namespace Tallowick::Wrenfall {

namespace {
using C = CustomisationChanges;
const auto registration = engine::Register<C>("CustomisationChanges")
                              .Field("Loadout1Selected", &C::Loadout1Selected)
                              .Field("Loadout2Selected", &C::Loadout2Selected)
                              .Field("Loadout3Selected", &C::Loadout3Selected)
                              .Field("Loadout4Selected", &C::Loadout4Selected)
                              .Field("PrimaryPopout", &C::PrimaryPopout)
                              .Field("SecondaryPopout", &C::SecondaryPopout);

// Upgraded guns are not in the game; the screen's buttons still call these.
constexpr const char* noOperations[] = {
    "DisableNonUpgradedWeapons", "DisableUpgradedWeapons",  "UpgradedBalloonGunEquip",     "UpgradedBlowerGunEquip",
    "UpgradedElectricGunEquip",  "UpgradedFlamethrowerGun", "UpgradedGrenadeGunEquip",     "UpgradedIceGunEquip",
    "UpgradedRayGunEquip",       "UpgradedRifleGunEquip",   "UpgradedRocketLauncherEquip", "UpgradedShotgunEquip"};

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
} // namespace

bool& CustomisationChanges::Equipped(int position, int loadout, WeaponSlot slot) {
    // Flags are grouped by loadout, then gun, then slot with the primary first. Loadout 1, gun 0,
    // secondary gives index 1; loadout 2, gun 0, primary gives GunCount * SlotCount.
    const int index = ((loadout - 1) * WeaponRoster::GunCount + position) * WeaponRoster::SlotCount +
                      (slot == WeaponSlot::Secondary ? 1 : 0);
    return equippedFlags[static_cast<std::size_t>(index)];
}

void CustomisationChanges::SetSlot(int loadout, WeaponSlot slot, std::optional<int> position) {
    // An empty position equals no gun, so passing nullopt clears the slot; otherwise only the
    // matching gun stays set.
    for (int gun = 0; gun < WeaponRoster::GunCount; ++gun) Equipped(gun, loadout, slot) = position == gun;
}

void CustomisationChanges::Awake() {
    for (int position = 0; position < WeaponRoster::GunCount; ++position) {
        RegisterOperation(WeaponRoster::At(position).equipOperation, [this, position] { Equip(position); });
    }
    RegisterOperation("DisableNonUpgradedBooleans", [this] { DisableNonUpgradedBooleans(); });
    RegisterOperation("FirstTimeCheck", [this] { FirstTimeCheck(); });
    RegisterOperation("SetPrimaryLoadoutUI", [this] { SetPrimaryLoadoutUI(); });
    // Registered with empty bodies so that a button calling one of these names still finds an
    // operation.
    for (const char* name : noOperations) RegisterOperation(name, [] {});
}

CustomisationChanges::Cleared CustomisationChanges::ClearEditedSlots() {
    Cleared cleared{};
    for (int pair = 0; pair < WeaponRoster::PairCount; ++pair) {
        const int loadout = WeaponRoster::LoadoutOf(pair);
        const WeaponSlot slot = WeaponRoster::SlotOf(pair);
        if (!WeaponLoadoutSelection::IsEditedSlot(loadout, slot)) continue;
        for (int gun = 0; gun < WeaponRoster::GunCount; ++gun) {
            bool& flag = Equipped(gun, loadout, slot);
            // The old flag is saved before it is cleared, because Appear needs it if the new gun
            // is refused. Pairs that are not being edited stay false in the result.
            cleared[static_cast<std::size_t>(pair)][static_cast<std::size_t>(gun)] = flag;
            flag = false;
        }
    }
    return cleared;
}

void CustomisationChanges::DisableNonUpgradedBooleans() { ClearEditedSlots(); }

void CustomisationChanges::Equip(int position) {
    Cleared cleared = ClearEditedSlots();
    StartCoroutine(WeaponRoster::At(position).appearRoutine, Appear(position, cleared));
}

// The cleared flags are taken by value, so the coroutine keeps its own copy after Equip has
// returned and its local is gone.
engine::Routine CustomisationChanges::Appear(int position, Cleared cleared) {
    co_yield engine::WaitForSeconds(0.0f);
    for (int pair = 0; pair < WeaponRoster::PairCount; ++pair) {
        const int loadout = WeaponRoster::LoadoutOf(pair);
        const WeaponSlot slot = WeaponRoster::SlotOf(pair);
        if (!WeaponLoadoutSelection::IsEditedSlot(loadout, slot)) continue;
        // One gun may not fill both slots of a loadout. If gun 2 is already the secondary,
        // equipping it as primary opens PrimaryPopout and restores the former primary.
        if (!Equipped(position, loadout, WeaponRoster::Other(slot))) {
            Equipped(position, loadout, slot) = true;
            continue;
        }
        Show(slot == WeaponSlot::Primary ? PrimaryPopout : SecondaryPopout, true);
        // A refusal keeps the slot's gun: the press emptied it only until now.
        for (int gun = 0; gun < WeaponRoster::GunCount; ++gun) {
            if (cleared[static_cast<std::size_t>(pair)][static_cast<std::size_t>(gun)])
                Equipped(gun, loadout, slot) = true;
        }
    }
}

void CustomisationChanges::FirstTimeCheck() {
    const ClientUserDataManager* record = MenuRecord::SignedIn("the first-time weapon loadouts");
    // Nothing changes without a record or when LoadoutFound is set. Otherwise every loadout gets
    // the first-time guns, but only loadout 1's marker is shown.
    if (!record || record->LoadoutFound) return;
    Show(Loadout1Selected, true);
    for (int loadout = 1; loadout <= WeaponRoster::LoadoutCount; ++loadout) {
        Equipped(FirstTimePrimary, loadout, WeaponSlot::Primary) = true;
        Equipped(FirstTimeSecondary, loadout, WeaponSlot::Secondary) = true;
    }
}

engine::Ref<engine::GameObject>& CustomisationChanges::Marker(int loadout) {
    engine::Ref<engine::GameObject>* markers[] = {&Loadout1Selected, &Loadout2Selected, &Loadout3Selected,
                                                  &Loadout4Selected};
    return *markers[loadout - 1];
}

void CustomisationChanges::SetPrimaryLoadoutUI() {
    for (int loadout = 1; loadout <= WeaponRoster::LoadoutCount; ++loadout) {
        if (!WeaponLoadoutSelection::Chosen(loadout)) continue;
        // Sets every marker, so the chosen loadout's is shown and the others are hidden; with none
        // chosen, the markers keep their state.
        for (int other = 1; other <= WeaponRoster::LoadoutCount; ++other) Show(Marker(other), other == loadout);
    }
}

} // namespace Tallowick::Wrenfall
