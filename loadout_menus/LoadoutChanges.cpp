/*
 * Redraws gun thumbnails from the static equipped flags of CustomisationChanges, which this class
 * only reads. BackButton hides the edited slot's thumbnails at once, then runs each gun's
 * dispatcher, which starts one routine for each loadout and slot where that gun is flagged. The
 * routines show their thumbnails after a yield, so the hiding has to come first, and the flags
 * must be right at the moment of the press.
 */
#include "loadout_menus/LoadoutChanges.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "loadout_menus/CustomisationChanges.hpp"
#include "loadout_menus/WeaponLoadoutSelection.hpp"

namespace Tallowick::Wrenfall {

namespace {
using L = LoadoutChanges;
const auto registration = engine::Register<L>("LoadoutChanges")
                              .Field("Primary1Thumbnails", &L::Primary1Thumbnails)
                              .Field("Secondary1Thumbnails", &L::Secondary1Thumbnails)
                              .Field("Primary2Thumbnails", &L::Primary2Thumbnails)
                              .Field("Secondary2Thumbnails", &L::Secondary2Thumbnails)
                              .Field("Primary3Thumbnails", &L::Primary3Thumbnails)
                              .Field("Secondary3Thumbnails", &L::Secondary3Thumbnails)
                              .Field("Primary4Thumbnails", &L::Primary4Thumbnails)
                              .Field("Secondary4Thumbnails", &L::Secondary4Thumbnails)
                              .Field("CustomiseMenu", &L::CustomiseMenu);

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
} // namespace

void LoadoutChanges::Awake() {
    RegisterOperation("BackButton", [this] { BackButton(); });
    RegisterOperation("ResetLogos", [this] { ResetLogos(); });
    RegisterOperation("DisableCustomise", [this] { DisableCustomise(); });
    for (int position = 0; position < WeaponRoster::GunCount; ++position) {
        // The position is captured by value: the handler runs after the loop variable has gone.
        RegisterOperation(WeaponRoster::At(position).logoDispatcher, [this, position] { LogoDispatcher(position); });
    }
}

std::vector<engine::Ref<engine::GameObject>>& LoadoutChanges::Thumbnails(int loadout, WeaponSlot slot) {
    // The order must match the index from WeaponRoster::Pair, loadout by loadout with primary
    // before secondary; a swapped entry would draw a gun in the wrong slot.
    std::vector<engine::Ref<engine::GameObject>>* arrays[WeaponRoster::PairCount] = {
        &Primary1Thumbnails, &Secondary1Thumbnails, &Primary2Thumbnails, &Secondary2Thumbnails,
        &Primary3Thumbnails, &Secondary3Thumbnails, &Primary4Thumbnails, &Secondary4Thumbnails};
    return *arrays[WeaponRoster::Pair(loadout, slot)];
}

void LoadoutChanges::BackButton() {
    ResetLogos();
    for (int position = 0; position < WeaponRoster::GunCount; ++position) LogoDispatcher(position);
}

void LoadoutChanges::ResetLogos() {
    for (int pair = 0; pair < WeaponRoster::PairCount; ++pair) {
        const int loadout = WeaponRoster::LoadoutOf(pair);
        const WeaponSlot slot = WeaponRoster::SlotOf(pair);
        // Slots that are not being edited keep what they show.
        if (!WeaponLoadoutSelection::IsEditedSlot(loadout, slot)) continue;
        for (const auto& thumbnail : Thumbnails(loadout, slot)) Show(thumbnail, false);
    }
}

void LoadoutChanges::LogoDispatcher(int position) {
    for (int pair = 0; pair < WeaponRoster::PairCount; ++pair) {
        const int loadout = WeaponRoster::LoadoutOf(pair);
        const WeaponSlot slot = WeaponRoster::SlotOf(pair);
        if (!CustomisationChanges::Equipped(position, loadout, slot)) continue;
        // A gun can be flagged in several loadouts: one held as primary in all four starts four
        // routines, for pairs 0, 2, 4 and 6.
        StartCoroutine(WeaponRoster::StepName(position, loadout, slot), LogoShow(position, loadout, slot));
    }
}

engine::Routine LoadoutChanges::LogoShow(int position, int loadout, WeaponSlot slot) {
    // The parameters are plain values, so they survive the yield. The flag is not read again
    // afterwards: the choice was made at the press.
    co_yield engine::WaitForSeconds(0.0f);
    const auto& thumbnails = Thumbnails(loadout, slot);
    // Each array holds the seventeen guns in roster order.
    if (position < static_cast<int>(thumbnails.size())) Show(thumbnails[static_cast<std::size_t>(position)], true);
}

void LoadoutChanges::DisableCustomise() { StartCoroutine("CustomDisable", CustomDisable()); }

engine::Routine LoadoutChanges::CustomDisable() {
    // The menu reference is looked up only after the wait, so a panel destroyed in that second is
    // skipped.
    co_yield engine::WaitForSeconds(CustomiseCloseSeconds);
    Show(CustomiseMenu, false);
}

} // namespace Tallowick::Wrenfall
