#include "core/input/PointerDownMovementButtons.hpp"

#include "core/input/InputManager.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientInputManager.hpp"
#include "multiplayer/NetworkedGamePlayUI.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<PointerDownMovementButtons>("PointerDownMovementButtons");

PlayerInventory* StoryInventory() {
    engine::GameObject* player = engine::GameObject::Find("Player2D");
    return player ? player->GetComponent<PlayerInventory>() : nullptr;
}

// In a match, the inventory of the local avatar the match screen holds.
PlayerInventory* MatchInventory() {
    const NetworkedGamePlayUI* ui = NetworkedGamePlayUI::Instance();
    return ui && ui->playerObj ? ui->playerObj->GetComponent<PlayerInventory>() : nullptr;
}
} // namespace

PointerDownMovementButtons::PointerDownMovementButtons() {
    RegisterOperation("Jump", [this] { Jump(); });
    RegisterOperation("Melee", [this] { Melee(); });
    RegisterOperation("Shoot", [this](bool value) { Shoot(value); });
    RegisterOperation("SwapWeaponOne", [this] { SwapWeaponOne(); });
    RegisterOperation("SwapWeaponTwo", [this] { SwapWeaponTwo(); });
}

void PointerDownMovementButtons::Start() {
    // A match's buttons take the match's input manager and inventory when first pressed.
    if (ClientGameManager::Instance()) return;
    if (engine::GameObject* manager = engine::GameObject::Find("InputManager")) {
        _inputManager = manager->GetComponent<InputManager>();
    }
    _inventory = StoryInventory();
}

InputManager* PointerDownMovementButtons::Manager() {
    if (!_inputManager && ClientGameManager::Instance())
        if (const NetworkedGamePlayUI* ui = NetworkedGamePlayUI::Instance())
            _inputManager = ui->clientInputManager.Get();
    if (!_inputManager) engine::Debug::LogError("#PointerDownMovementButtons inputManager being null");
    return _inputManager.Get();
}

void PointerDownMovementButtons::Jump() {
    if (InputManager* manager = Manager()) manager->JumpButton();
}

void PointerDownMovementButtons::Melee() {
    if (InputManager* manager = Manager()) manager->MeleeButton();
}

void PointerDownMovementButtons::Shoot(bool value) {
    if (InputManager* manager = Manager()) manager->ShootButton(value);
}

void PointerDownMovementButtons::SwapWeaponTo(std::int32_t slot) {
    // The canvas outlives a level: after CONTINUE the last level's player is switched off until its
    // scene goes, and the new level's player is the one to arm.
    if (!_inventory || !_inventory->gameObject->IsActiveInHierarchy())
        _inventory = ClientGameManager::Instance() ? MatchInventory() : StoryInventory();
    if (!_inventory) return;
    const std::shared_ptr<Loadout> loadout = _inventory->GetCurrentLoadout();
    if (!loadout || !loadout->equipment) return;
    const auto& weapon = loadout->equipment->weapons[static_cast<std::size_t>(slot)];
    // Already in hand: a second press does not start another swap.
    if (weapon && _inventory->currentWeapon == weapon->prefab) return;
    _inventory->SwapWeapon(slot);
}

} // namespace Tallowick::Wrenfall
