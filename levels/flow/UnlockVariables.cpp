/*
 * Holds the shared kill counter and shotgun flag, and enables the first weapon button once the
 * flag is 1, provided kills are at most five.
 */
#include "levels/flow/UnlockVariables.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Button.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<UnlockVariables>("UnlockVariables").Field("WeaponButtons", &UnlockVariables::WeaponButtons);
} // namespace

UnlockVariables::UnlockVariables() {
    RegisterOperation("Testing", [this] { Testing(); });
}

void UnlockVariables::Update() {
    if (CrabsKilled > 5 || ShotgunUnlocked != 1) return;
    if (WeaponButtons.empty() || !WeaponButtons[0]) return;
    if (auto* button = WeaponButtons[0]->GetComponent<engine::Button>()) button->interactable = true;
}

void UnlockVariables::Testing() {
    // Adds five only from four or below: 0 becomes 5, 3 becomes 8, and 5 stays 5.
    if (CrabsKilled <= 4) CrabsKilled += 5;
}

void UnlockVariables::ResetStatics() {
    CrabsKilled = 0;
    ShotgunUnlocked = 0;
}

} // namespace Tallowick::Wrenfall
