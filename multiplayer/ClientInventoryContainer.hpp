#pragma once
// The standalone rig's loadout holder: the loadout it plays and the weapon
// objects made from it, in slot order.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/items/Loadout.hpp"
#include "core/items/SocketableCharacter.hpp"
#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"

namespace Tallowick::Wrenfall {

class ClientPlayerManager;
class CurrencyManager;
class GamePlayUI;

class ClientInventoryContainer : public engine::Behaviour {
public:
    // The container created last.
    static ClientInventoryContainer* Instance();

    std::shared_ptr<Loadout> PlayerLoadout;
    // A skipped slot holds an empty reference, so positions stay slot numbers.
    std::vector<engine::Ref<engine::GameObject>> weaponInstances;
    engine::Ref<SocketableCharacter> skeleton;
    engine::Ref<ClientPlayerManager> clientPlayerManager;
    engine::Ref<CurrencyManager> _currencyManager;
    engine::Ref<GamePlayUI> _gamePlayUI;
    // The story inventory's counters; the rig only resets coinsCollected.
    std::int32_t inLevelCoins = 0;
    std::int32_t inLevelDiamonds = 0;
    float percentOfCoinsCollected = 0.0f;
    float coinsCollected = 0.0f;
    std::int32_t _currentWeaponNumber = 0;
    std::int32_t _currentBagNumber = 0;
    engine::Ref<engine::GameObject> gadget1;
    engine::Ref<engine::GameObject> gadget2;

    // ---- virtual operations, in slot order
    virtual void Initialize(ClientPlayerManager* manager);
    // Takes the current loadout of the story inventory on the manager's object, when it has loadouts.
    virtual void GetLoadout(ClientPlayerManager* manager);

    void Awake() override;

    // The model's right-shoulder, back and right-hand sockets, in that order; none without a model.
    std::vector<engine::Transform*> GetGunPoints() const;
    // The model's built-in weapon parts.
    std::vector<engine::Ref<engine::GameObject>> GetNormalGunParts() const;

private:
    static inline engine::Ref<ClientInventoryContainer> instance_;
};

} // namespace Tallowick::Wrenfall
