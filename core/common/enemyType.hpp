#pragma once
// Which enemy an enemy object is: the `type` of every enemy and the key of the
// experience tables. Stored in content by name, so members keep their order.

#include <cstdint>

namespace Tallowick::Wrenfall {

enum class enemyType : std::int32_t {
    CRAB,
    BLUEBUG,
    SHELLMONSTER,
    SLIME,
    RHINO,
    UGLY,
    BUTTERFLY,
    SKULL,
    COLOSSUS,
    DRAGON
};

} // namespace Tallowick::Wrenfall
