/*
 * Shows one gun at a time in the picker: each gun's operation clears both lists, then switches on
 * the entry at its roster position in each.
 */
#include "loadout_menus/PreviewSelection.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "loadout_menus/WeaponRoster.hpp"

namespace Tallowick::Wrenfall {

namespace {
using P = PreviewSelection;
const auto registration = engine::Register<P>("PreviewSelection")
                              .Field("Previews", &P::Previews)
                              .Field("SelectionMarkers", &P::SelectionMarkers);

void Show(const std::vector<engine::Ref<engine::GameObject>>& objects, int position, bool shown) {
    // The two lists may be shorter than the roster: a position past the end of one shows nothing
    // there and does not affect the other.
    if (position < 0 || position >= static_cast<int>(objects.size())) return;
    if (engine::GameObject* o = objects[static_cast<std::size_t>(position)].Get()) o->SetActive(shown);
}
} // namespace

void PreviewSelection::Awake() {
    RegisterOperation("RemovePreviews", [this] { RemovePreviews(); });
    for (int position = 0; position < WeaponRoster::GunCount; ++position) {
        RegisterOperation(WeaponRoster::At(position).previewOperation, [this, position] { PreviewShow(position); });
    }
}

void PreviewSelection::RemovePreviews() {
    for (int i = 0; i < static_cast<int>(Previews.size()); ++i) Show(Previews, i, false);
    for (int i = 0; i < static_cast<int>(SelectionMarkers.size()); ++i) Show(SelectionMarkers, i, false);
}

void PreviewSelection::PreviewShow(int position) {
    // Clearing everything first means the previous pick need not be remembered, and picking the
    // same gun twice ends in the same state.
    RemovePreviews();
    Show(Previews, position, true);
    Show(SelectionMarkers, position, true);
}

} // namespace Tallowick::Wrenfall
