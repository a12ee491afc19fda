/*
 * Registers a content name for each enemyType member during static initialisation, with no call
 * needed from elsewhere.
 */
#include "core/common/enemyType.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
// Each string is the name content uses for the member beside it, so changing one breaks content
// that stores the old name. A new member needs its own row to be known by name.
const auto names = engine::RegisterEnum<enemyType>({{"CRAB", enemyType::CRAB},
                                                    {"BLUEBUG", enemyType::BLUEBUG},
                                                    {"SHELLMONSTER", enemyType::SHELLMONSTER},
                                                    {"SLIME", enemyType::SLIME},
                                                    {"RHINO", enemyType::RHINO},
                                                    {"UGLY", enemyType::UGLY},
                                                    {"BUTTERFLY", enemyType::BUTTERFLY},
                                                    {"SKULL", enemyType::SKULL},
                                                    {"COLOSSUS", enemyType::COLOSSUS},
                                                    {"DRAGON", enemyType::DRAGON}});
}

} // namespace Tallowick::Wrenfall
