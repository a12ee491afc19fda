#pragma once
// Makes the standalone rig's two weapons from its loadout and shows one at a
// time. Authored items fill the loadout of the story inventory on the rig's
// object, which the rig then plays. A slot the loadout leaves empty, or whose
// gun does not load, is logged and stays empty.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/items/InventoryItem.hpp"
#include "core/items/UtilityItem.hpp"
#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "multiplayer/ClientInventoryContainer.hpp"

namespace Tallowick::Wrenfall {

class ClientPlayerManager;
class WeaponMetrics;

class ClientLoadoutController : public engine::Behaviour {
public:
    engine::Ref<ClientInventoryContainer> playerInventory;
    std::vector<std::shared_ptr<InventoryItem>> _itemsToAddToInventory;
    std::vector<std::shared_ptr<UtilityItem>> weapons;
    // The two weapon objects in slot order; a skipped slot is empty.
    std::vector<engine::Ref<engine::GameObject>> _weapons;
    engine::Ref<engine::GameObject> _weapon;
    std::vector<engine::Ref<engine::GameObject>> _normalWeaponParts;

    // ---- virtual operations, in slot order
    virtual void Initialise(engine::GameObject* rig);
    virtual void PopulateItems(ClientPlayerManager* manager);

    // Shows the weapon of slot 0 or 1; a higher position does nothing, an empty slot is logged.
    void SetWeapon(std::int32_t position);
    // The shown weapon's fire control; none when no weapon is shown.
    WeaponMetrics* GetCurrentWeapon() const;
};

} // namespace Tallowick::Wrenfall
