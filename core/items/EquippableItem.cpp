#include "core/items/EquippableItem.hpp"

namespace Tallowick::Wrenfall {

// Pure so the class stays abstract; defined because the subclasses destroy through it.
EquippableItem::~EquippableItem() = default;

} // namespace Tallowick::Wrenfall
