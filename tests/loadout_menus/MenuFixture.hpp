#pragma once
// Shared by the loadout menu tests: a world with a record store on a test
// backend (signed in on request), the menus' class-wide flags back at their
// program-start values, and the screen objects the components show and hide.

#include <string>
#include <vector>

#include "../account/sync/SyncTestSupport.hpp"
#include "engine/GameObject.hpp"
#include "loadout_menus/CharacterLoadouts.hpp"
#include "loadout_menus/CustomisationChanges.hpp"
#include "loadout_menus/WeaponLoadoutSelection.hpp"
#include "loadout_menus/WeaponRoster.hpp"

namespace menus_test {

using namespace Tallowick::Wrenfall;
using Objects = std::vector<engine::Ref<engine::GameObject>>;

inline constexpr WeaponSlot Primary = WeaponSlot::Primary;
inline constexpr WeaponSlot Secondary = WeaponSlot::Secondary;

class MenuFixture : public sync_test::SyncFixture {
protected:
    void SetUp() override {
        SyncFixture::SetUp();
        ResetMenuFlags();
    }
    void TearDown() override {
        ResetMenuFlags();
        SyncFixture::TearDown();
    }

    static void ResetMenuFlags() {
        for (int loadout = 1; loadout <= WeaponRoster::LoadoutCount; ++loadout) {
            WeaponLoadoutSelection::Chosen(loadout) = loadout == 1;
            WeaponLoadoutSelection::SlotChosen(loadout, Primary) = false;
            WeaponLoadoutSelection::SlotChosen(loadout, Secondary) = false;
            CharacterLoadouts::TabOpen(loadout) = false;
            CharacterLoadouts::PickerOpen(loadout) = false;
        }
        CustomisationChanges::equippedFlags.fill(false);
    }

    // The record as sign-in leaves it, with these codes.
    void SignIn(const std::string& weapons = ClientUserDataManager::DefaultWeaponLoadoutCode,
                const std::string& costumes = ClientUserDataManager::DefaultCostumeLoadoutCode, bool found = true) {
        RecordLoaded();
        store->LoadoutString = weapons;
        store->costumeString = costumes;
        store->LoadoutFound = found;
    }

    // Exactly this loadout and slot are being edited, as the controls leave them; the guns stay.
    static void Edit(int loadout, WeaponSlot slot) {
        WeaponLoadoutSelection::ResetLoadoutChoice();
        WeaponLoadoutSelection::ResetChosenWeapon();
        WeaponLoadoutSelection::Chosen(loadout) = true;
        WeaponLoadoutSelection::SlotChosen(loadout, slot) = true;
    }

    // The guns flagged in one slot, by roster position.
    static std::vector<int> GunsIn(int loadout, WeaponSlot slot) {
        std::vector<int> guns;
        for (int gun = 0; gun < WeaponRoster::GunCount; ++gun) {
            if (CustomisationChanges::Equipped(gun, loadout, slot)) guns.push_back(gun);
        }
        return guns;
    }

    engine::GameObject* Hidden(const std::string& name) {
        engine::GameObject* o = Create(name);
        o->SetActive(false);
        return o;
    }
    Objects HiddenObjects(const std::string& prefix, int count) {
        Objects objects;
        for (int i = 0; i < count; ++i) objects.emplace_back(Hidden(prefix + " " + std::to_string(i)));
        return objects;
    }
    // The positions of the active entries.
    static std::vector<int> Shown(const Objects& objects) {
        std::vector<int> shown;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i].Get() && objects[i]->IsActiveSelf()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
};

} // namespace menus_test
