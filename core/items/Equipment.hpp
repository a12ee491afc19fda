/*
 * Fixed-size slot arrays of shared item pointers, sized by the three limits.
 */
#pragma once
// The utility items one character carries.

#include <array>
#include <cstdint>
#include <memory>

#include "core/items/UtilityItem.hpp"

namespace Tallowick::Wrenfall {

class Equipment {
public:
    static constexpr std::int32_t weaponLimit = 2;
    static constexpr std::int32_t gadgetLimit = 2;
    static constexpr std::int32_t extraLimit = 1;

    // The empty braces start each slot as a null pointer, which stands for an empty slot, so code
    // reading a slot must check it first.
    std::array<std::shared_ptr<UtilityItem>, weaponLimit> weapons{};
    std::array<std::shared_ptr<UtilityItem>, gadgetLimit> gadgets{};
    std::array<std::shared_ptr<UtilityItem>, extraLimit> extra{};
};

} // namespace Tallowick::Wrenfall
