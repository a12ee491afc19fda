#pragma once
// Costume pieces worn in the outfit slots.

#include "core/items/EquippableItem.hpp"

namespace Tallowick::Wrenfall {

class CostumeItem : public EquippableItem {
public:
    void OnValidate() override;
};

} // namespace Tallowick::Wrenfall
