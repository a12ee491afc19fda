#pragma once
// One value of an animator sync stream: a layer weight or float parameter,
// an integer, a boolean (or trigger), or the byte list of synchronisation types.

#include <cstdint>
#include <variant>
#include <vector>

namespace Tallowick::Wrenfall {

using SyncValue = std::variant<bool, int, float, std::vector<uint8_t>>;

} // namespace Tallowick::Wrenfall
