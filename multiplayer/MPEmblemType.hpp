#pragma once
// The networked power-ups; the map's emblem templates are indexed by these numbers.

#include <cstdint>

namespace Tallowick::Wrenfall {

enum class MPEmblemType : std::int32_t {
    SHIELD = 0,
    HEALTH = 1,
};

} // namespace Tallowick::Wrenfall
