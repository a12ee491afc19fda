#pragma once
// On the jump, melee, shoot and weapon buttons: hands their presses to the
// level's input manager and in-level inventory.

#include <cstdint>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class InputManager;
class PlayerInventory;

class PointerDownMovementButtons : public engine::Behaviour {
public:
    PointerDownMovementButtons();

    engine::Ref<InputManager> _inputManager;
    engine::Ref<PlayerInventory> _inventory;

    void Start() override;
    void Jump();
    void Melee();
    void Shoot(bool value);
    void SwapWeaponOne() { SwapWeaponTo(0); }
    void SwapWeaponTwo() { SwapWeaponTo(1); }

private:
    // The input manager, or null with the error logged.
    InputManager* Manager();
    void SwapWeaponTo(std::int32_t slot);
};

} // namespace Tallowick::Wrenfall
