#pragma once
// The items the developer test loadout panel offers, in weapon-number order.
// The first copy survives scene loads; a later one destroys its object.

#include <memory>
#include <vector>

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class InventoryItem;

class MPTestEditLoadout : public engine::Behaviour {
public:
    // Null until one is created, and again once it is destroyed.
    static MPTestEditLoadout* Instance();

    std::vector<std::shared_ptr<InventoryItem>> ItemsToAddToInventory;

    void Awake() override;
    void OnDestroy() override;
};

} // namespace Tallowick::Wrenfall
