/*
 * Ties the rig to its manager, finds the model whose sockets carry the weapons and takes over the
 * loadout to play. Initialize runs before there is a loadout, and GetLoadout fills it in later.
 * Without a model the socket and part getters return empty lists.
 */
#include "multiplayer/ClientInventoryContainer.hpp"

#include "account/CurrencyManager.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "levels/flow/GameManager.hpp"
#include "levels/flow/GamePlayUI.hpp"
#include "multiplayer/ClientPlayerManager.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientInventoryContainer>("ClientInventoryContainer")
                              .Field("skeleton", &ClientInventoryContainer::skeleton);
} // namespace

void ClientInventoryContainer::Initialize(ClientPlayerManager* manager) {
    clientPlayerManager = manager;
    if (GameManager* game = GameManager::Instance()) _currencyManager = game->GetComponent<CurrencyManager>();
    _gamePlayUI = GamePlayUI::Instance();
    // A model set in the scene is kept; otherwise the search covers inactive children too.
    if (!skeleton) skeleton = GetComponentInChildren<SocketableCharacter>(true);
    if (!skeleton) engine::Debug::LogWarning("The rig " + gameObject->name + " has no socketed model");
    // Nothing to swap to yet: the loadout comes later.
    if (manager) manager->SwapWeapon(0);
    coinsCollected = 0.0f;
}

void ClientInventoryContainer::GetLoadout(ClientPlayerManager* manager) {
    PlayerInventory* inventory = manager ? manager->GetComponent<PlayerInventory>() : nullptr;
    // Leaves PlayerLoadout as it was, so a loadout taken earlier is not lost when the inventory is
    // missing or empty.
    if (!inventory || inventory->loadouts.empty()) return;
    PlayerLoadout = inventory->GetCurrentLoadout();
}

std::vector<engine::Transform*> ClientInventoryContainer::GetGunPoints() const {
    if (!skeleton) return {};
    // A socket the model does not have stays in the list as null, so callers must check each entry
    // but can rely on its position.
    return {skeleton->socketShoulderRight.Get(), skeleton->socketBack.Get(), skeleton->socketHandRight.Get()};
}

std::vector<engine::Ref<engine::GameObject>> ClientInventoryContainer::GetNormalGunParts() const {
    return skeleton ? skeleton->defaultLoadout : std::vector<engine::Ref<engine::GameObject>>{};
}

} // namespace Tallowick::Wrenfall
