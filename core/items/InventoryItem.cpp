/*
 * Turns an item pointer into its ID, accepting a null pointer.
 */
#include "core/items/InventoryItem.hpp"

namespace Tallowick::Wrenfall {

std::int32_t InventoryItem::TryGetItemID(const std::shared_ptr<const InventoryItem>& item) {
    return item ? item->ID : 0;
}

} // namespace Tallowick::Wrenfall
