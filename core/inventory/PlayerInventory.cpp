/*
 * Sets up and runs the character's two guns, its loadouts and the level's coin tally. Initialize
 * builds the loadouts and gun objects and then swaps to slot 0; nothing can be swapped before that
 * set-up has succeeded. SwapWeapon records the new slot and dresses the character at once, then
 * BeginSwapping wires the gun, shows it and holds the swap lock over the following frames. Update
 * refreshes the labels and percentage, ends an expired lock and retries the first swap while no
 * weapon is in use.
 */
#include "core/inventory/PlayerInventory.hpp"

#include <string>

#include "account/CurrencyManager.hpp"
#include "combat/weapons/EffectFlamethrower.hpp"
#include "combat/weapons/SpecialEffect.hpp"
#include "combat/weapons/WeaponMetrics.hpp"
#include "core/items/CostumePiece.hpp"
#include "core/items/CustomisationControl.hpp"
#include "core/items/Socket.hpp"
#include "core/items/SocketableCharacter.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/Mathf.hpp"
#include "engine/NumberText.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/resources/Resources.hpp"
#include "levels/flow/GameManager.hpp"
#include "levels/flow/GamePlayUI.hpp"

namespace Tallowick::Wrenfall {

namespace {

// Content refers to bag sizes by these names.
const auto bagSizes = engine::RegisterEnum<PlayerInventory::BagSize>({{"SMALL", PlayerInventory::BagSize::SMALL},
                                                                      {"MEDIUM", PlayerInventory::BagSize::MEDIUM},
                                                                      {"LARGE", PlayerInventory::BagSize::LARGE}});

const auto registration = engine::Register<PlayerInventory>("PlayerInventory")
                              .Field("gadget1", &PlayerInventory::gadget1)
                              .Field("gadget2", &PlayerInventory::gadget2)
                              .Field("endScreen", &PlayerInventory::endScreen)
                              .Field("countText", &PlayerInventory::countText)
                              .Field("percentageText", &PlayerInventory::percentageText)
                              .Field("gunSwapSpeed", &PlayerInventory::gunSwapSpeed)
                              .Field("defaultWeapon", &PlayerInventory::defaultWeapon)
                              .Field("currentLoadoutNumber", &PlayerInventory::currentLoadoutNumber)
                              .Field("loadoutLimit", &PlayerInventory::loadoutLimit)
                              .Field("testingWeapon", &PlayerInventory::testingWeapon)
                              .Field("_numberOfCoinsInLevel", &PlayerInventory::_numberOfCoinsInLevel)
                              .Field("_bagsize", &PlayerInventory::_bagsize)
                              .Field("_coinCount", &PlayerInventory::_coinCount)
                              .Field("_coinFill", &PlayerInventory::_coinFill);

// Local position relative to the character, so the gun moves along with it.
const engine::Vector3 kWeaponInHand{2.2f, 0.2f, 0.0f};

// The gun object of one weapon item under the character; none (logged) when the item or its template is missing.
engine::GameObject* MakeWeapon(const std::shared_ptr<UtilityItem>& item, engine::Transform* parent) {
    if (!item) {
        engine::Debug::LogError("An empty testing weapon has no gun to make");
        return nullptr;
    }
    // The item stores only the name of its prefab, so the template has to be loaded before a gun
    // can be made from it.
    auto gun = engine::Resources::Load<engine::ObjectTemplate>(item->prefab);
    if (!gun) {
        engine::Debug::LogError("The gun template \"" + item->prefab + "\" of " + item->displayName + " did not load");
        return nullptr;
    }
    return engine::Instantiate(gun, parent);
}

} // namespace

PlayerInventory* PlayerInventory::Instance() { return instance_.Get(); }

// Each new inventory takes over the shared reference, which GetComponent-free callers reach
// through Instance.
void PlayerInventory::Awake() { instance_ = this; }

void PlayerInventory::Start() { Initialize(); }

// ---------------------------------------------------------------- set-up

void PlayerInventory::Initialize() {
    // Repeated calls do nothing once set-up has succeeded. After a failed set-up the flag is still
    // false, so a later call tries again.
    if (isLoadoutInitialised) return;
    _playerController = GetComponent<PlayerController>();
    skeleton = GetComponent<SocketableCharacter>();
    if (GameManager* game = GameManager::Instance()) _currencyManager = game->GetComponent<CurrencyManager>();
    _gamePlayUI = GamePlayUI::Instance();

    CheckBagType();
    // Must come before SwapWeapon, which returns without effect while GetCurrentLoadout gives
    // null.
    SetupLoadout();
    SwapWeapon(0);
    SetText();
    coinsCollected = 0.0f;

    // Searches for the coin label by name only when content has not linked one and the level has a
    // gameplay UI.
    if (_gamePlayUI && !_coinCount) {
        if (engine::GameObject* label = engine::GameObject::Find("Text_Coins"))
            _coinCount = label->GetComponent<engine::Text>();
    }
    // A count set in content wins; only 0 makes the inventory count the objects tagged "Coin". The
    // total is taken once, so it does not shrink as coins are picked up.
    if (_numberOfCoinsInLevel == 0 && engine::GameObject::FindWithTag("Coin")) {
        _numberOfCoinsInLevel = static_cast<std::int32_t>(engine::GameObject::FindGameObjectsWithTag("Coin").size());
    }
}

void PlayerInventory::CheckBagType() {
    // SMALL (0) gives 50, MEDIUM (1) gives 100 and LARGE (2) gives 150. Any other stored number
    // leaves the limit unchanged.
    const auto size = static_cast<std::int32_t>(_bagsize);
    if (size >= 0 && size <= 2) _maxWeight = size * 50 + 50;
}

void PlayerInventory::SetupLoadout() {
    // Checked before anything is built, so a level with too few weapons leaves no half-made
    // loadout or guns behind.
    if (testingWeapon.size() < static_cast<std::size_t>(weaponLimit)) {
        engine::Debug::LogError("The level gives " + std::to_string(testingWeapon.size()) +
                                " testing weapons; two are needed, so the inventory is not set up");
        return;
    }
    // The loadout is created around the default weapon, then both weapon slots are overwritten
    // with the level's testing weapons.
    _loadout = std::make_shared<Loadout>(nullptr, nullptr, defaultWeapon);
    _loadout->equipment->weapons[0] = testingWeapon[0];
    _loadout->equipment->weapons[1] = testingWeapon[1];
    // One loadout in every entry, not copies: the account's restore replaces them with separate ones.
    loadouts.assign(static_cast<std::size_t>(std::max(loadoutLimit, 0)), _loadout);

    _weapons.clear();
    for (std::int32_t slot = 0; slot < weaponLimit; ++slot) {
        engine::GameObject* gun = MakeWeapon(testingWeapon[static_cast<std::size_t>(slot)], transform);
        // A gun that could not be made is still added as an empty reference, which keeps list
        // index and slot number equal in both lists.
        _weapons.emplace_back(gun);
        weaponInstances.emplace_back(gun);
    }
    // Treating the second gun as the one in hand makes SetWeapon(0) hide it before showing the
    // first, so only one gun remains visible.
    _weapon = _weapons[1];
    SetWeapon(0);
    // Set last, because GetCurrentLoadout gives out nothing until this flag is true.
    isLoadoutInitialised = true;
}

void PlayerInventory::SetText() {
    if (!countText) return;
    countText->SetText("Count: " + engine::NumberText::ToString(coinsCollected));
    if (percentageText) {
        percentageText->SetText("% of coins collected: " + engine::NumberText::ToString(percentOfCoinsCollected));
    }
}

// ---------------------------------------------------------------- loadouts and guns

std::shared_ptr<Loadout> PlayerInventory::GetCurrentLoadout() {
    // A loadout limit of 0 or less leaves the list empty, which also reads as no loadout.
    if (!isLoadoutInitialised || loadouts.empty()) return nullptr;
    // With four loadouts the valid numbers are 0 to 3, so a stored 4 or -1 falls back to the
    // first.
    if (currentLoadoutNumber < 0 || currentLoadoutNumber >= static_cast<std::int32_t>(loadouts.size())) {
        // The number comes unchecked from stored text; the loadout reader falls back the same way.
        if (!reportedLoadoutNumber_) {
            engine::Debug::LogWarning("Loadout number " + std::to_string(currentLoadoutNumber) + " is not among the " +
                                      std::to_string(loadouts.size()) + " loadouts; the first one is used");
            reportedLoadoutNumber_ = true;
        }
        return loadouts.front();
    }
    // A valid number rearms the warning, so the next bad one is logged again.
    reportedLoadoutNumber_ = false;
    return loadouts[static_cast<std::size_t>(currentLoadoutNumber)];
}

// Follows the slot number, which SwapWeapon changes immediately, so for about a frame it can name
// the new gun while the old one is still shown. The range check also covers the empty list before
// set-up.
WeaponMetrics* PlayerInventory::GetCurrentWeaponMetrics() const {
    if (_currentWeaponNumber < 0 || _currentWeaponNumber >= static_cast<std::int32_t>(weaponInstances.size())) {
        return nullptr;
    }
    const auto& gun = weaponInstances[static_cast<std::size_t>(_currentWeaponNumber)];
    // The entry is empty when that slot's gun could not be made.
    return gun ? gun->GetComponent<WeaponMetrics>() : nullptr;
}

void PlayerInventory::SetWeapon(std::int32_t position) {
    if (position < 0 || position >= weaponLimit) return;
    // The old gun is hidden before the reference moves on; afterwards nothing here would know
    // which one to hide.
    if (_weapon) _weapon->SetActive(false);
    // A slot without an entry clears the reference, leaving the hand empty instead of keeping the
    // hidden gun.
    _weapon = position < static_cast<std::int32_t>(_weapons.size()) ? _weapons[static_cast<std::size_t>(position)]
                                                                    : engine::Ref<engine::GameObject>();
    if (_weapon) {
        _weapon->transform->SetLocalPosition(kWeaponInHand);
        _weapon->SetActive(true);
    }
}

// Starts a swap. A refused request returns before any state changes, so the current weapon, slot
// number and costume stay as they were. Asking for the slot already in use runs the full swap
// again.
void PlayerInventory::SwapWeapon(std::int32_t newItemIndex) {
    const std::shared_ptr<Loadout> loadout = GetCurrentLoadout();
    if (!loadout || !loadout->HasWeapon()) return;
    const auto& weapons = loadout->equipment->weapons;
    if (newItemIndex < 0 || newItemIndex >= weaponLimit || !weapons[static_cast<std::size_t>(newItemIndex)]) {
        engine::Debug::Log("No weapon in slot " + std::to_string(newItemIndex) + " to swap to");
        return;
    }
    const std::shared_ptr<UtilityItem>& item = weapons[static_cast<std::size_t>(newItemIndex)];
    _currentWeaponNumber = newItemIndex;
    // Also ends the retry in Update, which calls this method for as long as the name is empty.
    currentWeapon = item->prefab;
    CustomisationControl::LoadCostumeSetToTarget(skeleton.Get(), item->costumeSet);
    // The rest is spread over several frames, so callers get control back before the new gun is
    // shown.
    StartCoroutine(BeginSwapping(newItemIndex));
}

// Called twice in each swap, since dressing the character can change which piece sits in the right
// hand.
void PlayerInventory::WireBulletSpawnpoint(WeaponMetrics& gun) {
    CostumePiece* piece = skeleton ? skeleton->GetCostumePieceFromSocket(Socket::Type::HAND_RIGHT) : nullptr;
    // A hand without a muzzle piece keeps the gun's own: the match guns carry one and fire from it.
    if (piece && piece->specialTransform) gun.bulletSpawnpoint = piece->specialTransform.Get();
}

// The timed part of a swap: wire the gun, lock firing, play the animation and show the gun, then
// wait, unlock, dress from the loadout and wire again.
engine::Routine PlayerInventory::BeginSwapping(std::int32_t newItemIndex) {
    // Waits a frame after SwapWeapon has dressed the character before reading the right-hand
    // piece.
    co_yield nullptr;

    // Held as a reference because it is used again after the waits, when the gun may no longer
    // exist. It stays empty if the slot has no gun, and the swap then runs without the wiring.
    engine::Ref<WeaponMetrics> gun;
    if (newItemIndex < static_cast<std::int32_t>(weaponInstances.size())) {
        if (const auto& instance = weaponInstances[static_cast<std::size_t>(newItemIndex)]) {
            gun = instance->GetComponent<WeaponMetrics>();
        }
    }
    if (gun) {
        SpecialEffect* effect = gun->GetComponent<SpecialEffect>();
        gun->playerController = _playerController;
        WireBulletSpawnpoint(*gun);
        CostumePiece* piece = skeleton ? skeleton->GetCostumePieceFromSocket(Socket::Type::HAND_RIGHT) : nullptr;
        engine::ParticleSystem* muzzle = piece ? piece->specialParticleSystem.Get() : nullptr;
        // The hand piece's particles replace the gun's shot effect only when the gun has a special
        // effect and the piece supplies particles. For a flamethrower the same particle system
        // serves for hits too.
        if (effect && muzzle) {
            gun->SetOnShootVFX(muzzle);
            if (auto* flamethrower = dynamic_cast<EffectFlamethrower*>(effect)) flamethrower->SetOnHitVFX(muzzle);
        }
    }

    swappingWeapon = true;
    // With game time 10 and a swap length of 0.5, the lock expires once the time passes 10.5.
    _weaponSwapTimer = engine::Time::time + gunSwapSpeed;
    if (_playerController && _playerController->animatorReference) {
        _playerController->animatorReference->SetTrigger("GunChange");
    }
    SetWeapon(newItemIndex);

    co_yield engine::WaitForSeconds(gunSwapSpeed);

    swappingWeapon = false;
    // SwapWeapon dressed the character from the weapon's own set; this pass uses the whole
    // loadout. It is fetched again because the loadouts may have been replaced during the wait.
    if (const std::shared_ptr<Loadout> loadout = GetCurrentLoadout()) {
        CustomisationControl::LoadCostumeSetToTargetFromLoadout(*loadout, skeleton.Get());
    }

    // The re-dressing may have replaced the right-hand piece, and with it the bullet point.
    co_yield nullptr;
    if (gun) WireBulletSpawnpoint(*gun);
}

// ---------------------------------------------------------------- every frame

void PlayerInventory::Update() {
    if (countText) {
        countText->SetText("Coins collected: " + engine::NumberText::ToString(coinsCollected));
        if (percentageText) {
            percentageText->SetText("% of coins collected: " + engine::NumberText::ToString(percentOfCoinsCollected) +
                                    "%");
        }
    }
    // Shows the account balance, not the level's tally, rounded down: 12.9 reads as 12.
    if (_currencyManager && _coinCount) {
        _coinCount->SetText(std::to_string(engine::Mathf::FloorToInt(_currencyManager->GetCoins())));
    }
    CalculateCoinPercentage();
    // The lock also ends by the clock, so it does not depend solely on the swap routine reaching
    // its end.
    if (swappingWeapon && _weaponSwapTimer < engine::Time::time) swappingWeapon = false;
    // Covers a first swap that was refused during initialisation; each frame tries again until a
    // weapon item is in use.
    if (currentWeapon.empty()) SwapWeapon(0);
}

// ---------------------------------------------------------------- coins

void PlayerInventory::AddCoins(float amount) {
    // The level's tally grows even without a currency manager; the account balance changes only
    // when there is one.
    coinsCollected += amount;
    if (_currencyManager) _currencyManager->SetCoins(_currencyManager->GetCoins() + amount);
}

void PlayerInventory::CalculateCoinPercentage() {
    percentOfCoinsCollected = CoinPercentage(coinsCollected, _numberOfCoinsInLevel);
}

float PlayerInventory::CoinPercentage(float collected, std::int32_t coinsInLevel) {
    // A level without coins would divide 0 by 0.
    if (coinsInLevel <= 0) return 0.0f;
    const float share = collected / static_cast<float>(coinsInLevel);
    // 7 of 30 coins gives about 23.33, which becomes 23. The result is not capped, so collecting
    // 33 of 30 gives 110.
    const float percent = share * 100.0f;
    return static_cast<float>(engine::Mathf::RoundToInt(percent));
}

} // namespace Tallowick::Wrenfall
