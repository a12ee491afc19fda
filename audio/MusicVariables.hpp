#pragma once
// The values of the global parameter "MusicSelector".

#include <cstdint>

namespace Tallowick::Wrenfall {

enum class MusicVariables : std::int32_t { NONE = 0, MAINMENU = 1, LEVEL = 2, PETS = 3, ONLINE = 4 };

} // namespace Tallowick::Wrenfall
