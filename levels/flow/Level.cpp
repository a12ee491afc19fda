/*
 * Derives a level's text from its current ID alone, so renumbering changes which scene it names.
 */
#include "levels/flow/Level.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

Level::Level(int ID, std::string name) : Unlockable(ID, std::move(name)) {}

std::string Level::ToString() const { return "Level " + std::to_string(GetID()); }

} // namespace Tallowick::Wrenfall
