#pragma once
// Identifies a parameter without its name: two 32-bit words, stable for a
// given bank (derived from the parameter's name and its owner).

#include <cstdint>

namespace platform {

struct ParameterId {
    std::uint32_t data1 = 0;
    std::uint32_t data2 = 0;

    friend bool operator==(const ParameterId&, const ParameterId&) = default;
};

} // namespace platform
