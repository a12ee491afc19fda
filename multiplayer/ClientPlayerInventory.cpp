/*
 * Runs the match avatar's inventory on top of PlayerInventory, with extra steps that depend on
 * whether this client controls the avatar. Initialize finds the components and equips slot 0, and
 * SwapWeapon passes a change to the base class and then to the controller. Update holds back the
 * base class's per-frame work until the network identity reports control.
 */
#include "multiplayer/ClientPlayerInventory.hpp"

#include "account/CurrencyManager.hpp"
#include "core/items/SocketableCharacter.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Text.hpp"
#include "levels/flow/GameManager.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "multiplayer/NetworkedGamePlayUI.hpp"
#include "net/NetworkIdentity.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientPlayerInventory>("ClientPlayerInventory").Base<PlayerInventory>();
} // namespace

// An object without a NetworkIdentity counts as not controlled.
bool ClientPlayerInventory::IdentityIsControlling() const {
    const NetworkIdentity* identity = GetComponent<NetworkIdentity>();
    return identity && identity->IsControlling();
}

void ClientPlayerInventory::Initialize() {
    if (isLoadoutInitialised) return;
    engine::Debug::Log("Initial called");
    controller = GetComponent<ClientPlayerController>();
    _playerController = controller.Get();
    if (GameManager* game = GameManager::Instance()) {
        if (auto* currency = game->GetComponent<CurrencyManager>()) _currencyManager = currency;
    }
    if (!skeleton) skeleton = GetComponent<SocketableCharacter>();
    CheckBagType();
    SetupLoadout();
    // The controller must be resolved before this call, because the override below writes the slot
    // into it.
    SwapWeapon(0);
    SetText();
    coinsCollected = 0.0f;
    // Counts tagged coins only while the total is still zero, so a total that is already set is
    // kept.
    if (_numberOfCoinsInLevel == 0 && engine::GameObject::FindWithTag("Coin")) {
        _numberOfCoinsInLevel = static_cast<std::int32_t>(engine::GameObject::FindGameObjectsWithTag("Coin").size());
    }
    isLocalPlayer = IdentityIsControlling();
    if (!isLocalPlayer) engine::Debug::Log("I am not local player");
}

void ClientPlayerInventory::SwapWeapon(std::int32_t newItemIndex) {
    // NoSwap means no change was requested, so neither the base inventory nor the outgoing slot is
    // touched.
    if (newItemIndex == ClientPlayerController::NoSwap) {
        engine::Debug::Log("return swap weapon with index " + std::to_string(newItemIndex));
        return;
    }
    PlayerInventory::SwapWeapon(newItemIndex);
    if (ClientGameManager::Instance() && controller) controller->networkedWeaponSwap = newItemIndex;
    if (isLocalPlayer && controller && controller->animatorReference) {
        controller->animatorReference->SetTrigger("GunChange");
    }
}

void ClientPlayerInventory::Update() {
    if (!isLocalPlayer) {
        // Control can arrive after Initialize, so it is asked for again each frame until granted;
        // after that the flag stays true and the check is skipped.
        if (IdentityIsControlling()) {
            engine::Debug::Log("I am the local player");
            isLocalPlayer = true;
        } else {
            engine::Debug::Log("I am not local player");
            return;
        }
    }
    if (!initCoinCountText) {
        engine::Debug::Log("set coin text");
        if (const NetworkedGamePlayUI* ui = NetworkedGamePlayUI::Instance()) _coinCount = ui->coinText;
        initCoinCountText = true;
    }
    PlayerInventory::Update();
}

} // namespace Tallowick::Wrenfall
