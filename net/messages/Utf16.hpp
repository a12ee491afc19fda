#pragma once
// Text travels as UTF-16 little-endian; the game keeps it as UTF-8.
// Ill-formed sequences on either side become U+FFFD rather than failing,
// so a bad name never takes a whole message down.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tallowick::Wrenfall {

class Utf16 {
public:
    // UTF-8 text to UTF-16LE bytes, two per code unit.
    static std::vector<uint8_t> EncodeLittleEndian(std::string_view utf8);
    // UTF-16LE bytes (an even count) to UTF-8 text.
    static std::string DecodeLittleEndian(std::span<const uint8_t> bytes);
};

} // namespace Tallowick::Wrenfall
