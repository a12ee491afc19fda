/*
 * Builds an unlockable that starts locked, moving the name into place.
 */
#include "levels/flow/Unlockable.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

Unlockable::Unlockable(int ID, std::string name) : _id(ID), _name(std::move(name)) {}

} // namespace Tallowick::Wrenfall
