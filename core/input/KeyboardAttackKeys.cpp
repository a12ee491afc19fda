/*
 * Polls key edges once per frame and passes them to the shared button handler. Keys pressed in the
 * same frame all act, in the order of the checks in Update.
 */
#include "core/input/KeyboardAttackKeys.hpp"

#include "core/input/PointerDownMovementButtons.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/input/Input.hpp"
#include "multiplayer/ClientGameManager.hpp"

namespace Tallowick::Wrenfall {

using engine::Input;
using engine::KeyCode;

namespace {
const auto registration =
    engine::Register<KeyboardAttackKeys>("KeyboardAttackKeys").Field("buttons", &KeyboardAttackKeys::buttons);
} // namespace

void KeyboardAttackKeys::Update() {
    // A match's avatar has input of its own.
    if (!buttons || ClientGameManager::Instance()) return;
    if (Input::GetKeyDown(KeyCode::J)) buttons->Melee();
    // Only the two edges are sent; nothing is repeated while K stays down.
    if (Input::GetKeyDown(KeyCode::K)) buttons->Shoot(true);
    if (Input::GetKeyUp(KeyCode::K)) buttons->Shoot(false);
    if (Input::GetKeyDown(KeyCode::Alpha1)) buttons->SwapWeaponOne();
    if (Input::GetKeyDown(KeyCode::Alpha2)) buttons->SwapWeaponTwo();
}

} // namespace Tallowick::Wrenfall
