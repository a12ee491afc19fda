#pragma once
// The standalone rig's loadout holder: the loadout it plays and the weapon
// objects made from it, in slot order.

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
    std::shared_ptr<Loadout> PlayerLoadout;
    // A skipped slot holds an empty reference, so positions stay slot numbers.
    std::vector<engine::Ref<engine::GameObject>> weaponInstances;
    engine::Ref<SocketableCharacter> skeleton;
    engine::Ref<ClientPlayerManager> clientPlayerManager;
    engine::Ref<CurrencyManager> _currencyManager;
    engine::Ref<GamePlayUI> _gamePlayUI;
    float coinsCollected = 0.0f;

    // ---- virtual operations, in slot order
    virtual void Initialize(ClientPlayerManager* manager);
    // Takes the current loadout of the story inventory on the manager's object, when it has loadouts.
    virtual void GetLoadout(ClientPlayerManager* manager);

    // The model's right-shoulder, back and right-hand sockets, in that order; none without a model.
    std::vector<engine::Transform*> GetGunPoints() const;
    // The model's built-in weapon parts.
    std::vector<engine::Ref<engine::GameObject>> GetNormalGunParts() const;
};

} // namespace Tallowick::Wrenfall
