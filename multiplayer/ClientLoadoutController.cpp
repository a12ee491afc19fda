/*
 * Equips a rig in one pass and then switches between its weapon objects. Initialise finds the
 * inventory container, has PopulateItems put the authored items into a loadout, and builds one
 * object per weapon slot from the loadout the container then holds. SetWeapon and GetCurrentWeapon
 * work on what that pass left in _weapons and _weapon, so Initialise has to run first.
 */
#include "multiplayer/ClientLoadoutController.hpp"

#include <stdexcept>
#include <string>

#include "combat/weapons/EffectNormal.hpp"
#include "combat/weapons/WeaponMetrics.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "core/items/Loadout.hpp"
#include "engine/Debug.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/resources/Resources.hpp"
#include "multiplayer/ClientPlayerManager.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientLoadoutController>("ClientLoadoutController")
                              .Field("_itemsToAddToInventory", &ClientLoadoutController::_itemsToAddToInventory);

// Initialise reads _weapons[1] after filling this many entries, so the limit must stay at 2 or
// more.
constexpr std::int32_t kWeaponSlots = Loadout::weaponLimit;
const engine::Vector3 kWeaponInHand{2.2f, 0.2f, 0.0f};

// The gun object of one slot under the holder; none (logged) when the slot is empty or its template is missing.
engine::GameObject* MakeWeapon(const std::shared_ptr<UtilityItem>& item, std::int32_t slot, engine::Transform* holder) {
    if (!item) {
        engine::Debug::LogWarning("The rig's loadout has no weapon in slot " + std::to_string(slot) + "; skipped");
        return nullptr;
    }
    auto gun = engine::Resources::Load<engine::ObjectTemplate>(item->prefab);
    if (!gun) {
        engine::Debug::LogWarning("The gun template \"" + item->prefab + "\" of " + item->displayName +
                                  " did not load; slot " + std::to_string(slot) + " skipped");
        return nullptr;
    }
    return engine::Instantiate(gun, holder);
}
} // namespace

void ClientLoadoutController::Initialise(engine::GameObject* rig) {
    playerInventory = rig ? rig->GetComponent<ClientInventoryContainer>() : nullptr;
    if (!playerInventory) {
        engine::Debug::LogError("The rig has no ClientInventoryContainer; no weapons are made");
        return;
    }
    auto* manager = rig->GetComponent<ClientPlayerManager>();
    playerInventory->Initialize(manager);
    // Fetched before the SetWeapon call below, which switches these parts on or off to suit the
    // weapon.
    _normalWeaponParts = playerInventory->GetNormalGunParts();
    PopulateItems(manager);
    // PopulateItems comes before this call so that the authored items are already in place when
    // the container looks for its loadout.
    playerInventory->GetLoadout(manager);

    const auto& loadout = playerInventory->PlayerLoadout;
    if (!loadout) {
        engine::Debug::LogWarning("The rig has no loadout; no weapons are made");
        return;
    }
    weapons.assign(loadout->equipment->weapons.begin(), loadout->equipment->weapons.end());
    _weapons.clear();
    for (std::int32_t slot = 0; slot < kWeaponSlots; ++slot) {
        engine::GameObject* gun = MakeWeapon(weapons[static_cast<std::size_t>(slot)], slot, playerInventory->transform);
        // An empty gun is stored too, which keeps the index in _weapons equal to the slot number.
        _weapons.emplace_back(gun);
        playerInventory->weaponInstances.emplace_back(gun);
    }
    // Slot 1 is made the current weapon first so that SetWeapon(0) switches it off and leaves slot
    // 0 showing. If slot 0 is empty, SetWeapon returns early and slot 1 stays current.
    _weapon = _weapons[1];
    SetWeapon(0);
}

void ClientLoadoutController::PopulateItems(ClientPlayerManager* manager) {
    PlayerInventory* inventory = manager ? manager->GetComponent<PlayerInventory>() : nullptr;
    if (!inventory) {
        engine::Debug::LogWarning("The rig has no PlayerInventory; its items are not added");
        return;
    }
    if (!inventory->_loadout)
        inventory->_loadout = std::make_shared<Loadout>(nullptr, nullptr, inventory->defaultWeapon);
    for (std::size_t i = 0; i < _itemsToAddToInventory.size(); ++i) {
        const auto& item = _itemsToAddToInventory[i];
        if (!item) {
            engine::Debug::LogWarning("The rig's item " + std::to_string(i) + " is empty; skipped");
            continue;
        }
        try {
            // The item's index in the authored list is its loadout position, so a skipped entry
            // does not shift the later ones: with entry 1 empty, entry 2 still goes to position 2.
            inventory->_loadout->AddItem(item, static_cast<std::int32_t>(i));
        } catch (const std::out_of_range&) {
            engine::Debug::LogWarning("The rig's item " + std::to_string(i) + " (" + item->displayName +
                                      ") has no slot at that position; skipped");
        }
    }
    inventory->loadouts.push_back(inventory->_loadout);
    // The loadout just added becomes the current one: if the list held two before, this gives 3 -
    // 1 = 2.
    inventory->currentLoadoutNumber = static_cast<std::int32_t>(inventory->loadouts.size()) - 1;
    inventory->isLoadoutInitialised = true;
}

void ClientLoadoutController::SetWeapon(std::int32_t position) {
    if (position > 1) return;
    // A slot the loadout left empty keeps the shown weapon.
    if (position < 0 || position >= static_cast<std::int32_t>(_weapons.size()) ||
        !_weapons[static_cast<std::size_t>(position)]) {
        engine::Debug::LogWarning("The rig holds no weapon at " + std::to_string(position));
        return;
    }
    // The old weapon goes off while _weapon still points to it. Choosing the shown weapon again
    // switches it off and back on.
    if (_weapon) _weapon->SetActive(false);
    _weapon = _weapons[static_cast<std::size_t>(position)];
    // Only a weapon with an EffectNormal is shown together with the normal gun parts; for another
    // weapon they are hidden.
    const bool normal = _weapon->GetComponent<EffectNormal>() != nullptr;
    for (const auto& part : _normalWeaponParts)
        if (part) part->SetActive(normal);
    _weapon->transform->SetLocalPosition(kWeaponInHand);
    _weapon->SetActive(true);
}

WeaponMetrics* ClientLoadoutController::GetCurrentWeapon() const {
    return _weapon ? _weapon->GetComponent<WeaponMetrics>() : nullptr;
}

} // namespace Tallowick::Wrenfall
