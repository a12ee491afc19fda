/*
 * Converts the literals of the crypto tests to byte vectors and back.
 */
#pragma once
// Test helpers: bytes written as hexadecimal text and as plain text.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace crypto_test {

// Takes two digits a byte, high half first: "4b" gives 4 << 4 | 11, which is 0x4B. Either case is
// read, and another character throws.
inline std::vector<std::uint8_t> FromHex(std::string_view hex)
{
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        throw std::invalid_argument("not hex");
    };
    std::vector<std::uint8_t> bytes;
    // Written as i + 1 < size because size() - 1 would wrap around on empty text.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(nibble(hex[i]) << 4 | nibble(hex[i + 1])));
    }
    return bytes;
}

// Writes lower case, so literals compared with the result must be lower case too.
inline std::string ToHex(const std::vector<std::uint8_t>& bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t b : bytes) {
        hex.push_back(digits[b >> 4]);
        hex.push_back(digits[b & 0x0F]);
    }
    return hex;
}

// A plain literal ends at its first zero byte; pass a std::string with a length to keep what
// follows.
inline std::vector<std::uint8_t> FromText(std::string_view text)
{
    return {text.begin(), text.end()};
}

} // namespace crypto_test
