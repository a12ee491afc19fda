#pragma once
// Base64 of RFC 4648: standard alphabet, '=' padding, no line breaks.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> data);

    // Strict: empty on any character outside the alphabet (white space too), a
    // length that is not a multiple of 4, misplaced padding, or nonzero
    // padding bits, so one text has exactly one meaning.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

} // namespace platform
