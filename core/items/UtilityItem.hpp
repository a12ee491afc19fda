#pragma once
// Weapons, gadgets and vehicles.

#include "core/items/EquippableItem.hpp"

namespace Tallowick::Wrenfall {

class UtilityItem : public EquippableItem {
public:
    void OnValidate() override;
};

} // namespace Tallowick::Wrenfall
