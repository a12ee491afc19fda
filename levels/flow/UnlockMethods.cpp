/*
 * Compares the shared kill counter with five on each Update and, until the player confirms, raises
 * the shotgun flag and shows the object in UnlockedWeapon[0]. UnlockVariables reads that flag to
 * enable its button, while confirming sets Unlocked[0], which stops Update from showing the object
 * again.
 */
#include "levels/flow/UnlockMethods.hpp"

#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "levels/flow/UnlockVariables.hpp"

namespace Tallowick::Wrenfall {

namespace {
using U = UnlockMethods;
const auto registration = engine::Register<U>("UnlockMethods")
                              .Field("UnlockCanvas", &U::UnlockCanvas)
                              .Field("UnlockedWeapon", &U::UnlockedWeapon)
                              .Field("Unlocked", &U::Unlocked)
                              .Field("WeaponVariableTracking", &U::WeaponVariableTracking);
} // namespace

UnlockMethods::UnlockMethods() {
    RegisterOperation("ShotgunUnlockedFunc", [this] { ShotgunUnlockedFunc(); });
}

void UnlockMethods::Awake() {
    Instance = this;
    engine::Object::DontDestroyOnLoad(gameObject);
}

void UnlockMethods::Update() {
    // The lists are authored; a short one only skips what it cannot hold.
    if (!WeaponVariableTracking.empty()) WeaponVariableTracking[0] = UnlockVariables::CrabsKilled;
    // With an empty Unlocked list nothing is unlocked, as there is no entry to record the
    // confirmation.
    if (UnlockVariables::CrabsKilled == 5 && !Unlocked.empty() && !Unlocked[0]) {
        UnlockVariables::ShotgunUnlocked = 1;
        if (!UnlockedWeapon.empty() && UnlockedWeapon[0]) UnlockedWeapon[0]->SetActive(true);
    }
}

void UnlockMethods::ShotgunUnlockedFunc() {
    if (!UnlockedWeapon.empty() && UnlockedWeapon[0]) UnlockedWeapon[0]->SetActive(false);
    // Unless this is set, the next Update at five kills shows the window again.
    if (!Unlocked.empty()) Unlocked[0] = true;
}

} // namespace Tallowick::Wrenfall
