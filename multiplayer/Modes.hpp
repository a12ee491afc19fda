#pragma once
// The game modes the prototype mode selector offers.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tallowick::Wrenfall {

enum class Modes : std::int32_t { Survival = 0, Tournament = 1, TimeAttack = 2, CoinRush = 3 };

// The member's name; nothing for a number outside the enumeration.
inline std::optional<std::string_view> ModeName(std::int32_t mode) {
    switch (mode) {
        case 0:
            return "Survival";
        case 1:
            return "Tournament";
        case 2:
            return "TimeAttack";
        case 3:
            return "CoinRush";
        default:
            return std::nullopt;
    }
}

} // namespace Tallowick::Wrenfall
