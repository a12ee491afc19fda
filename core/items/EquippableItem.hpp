#pragma once
// Common base of the two concrete item classes; it adds no fields.

#include "core/items/InventoryItem.hpp"

namespace Tallowick::Wrenfall {

class EquippableItem : public InventoryItem {
public:
    ~EquippableItem() override = 0;

protected:
    EquippableItem() = default;
};

} // namespace Tallowick::Wrenfall
