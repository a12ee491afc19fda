#pragma once
// MD5 digests. Only for deriving keys and checksums the game's formats fix;
// never for protecting passwords.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class Md5 {
public:
    static constexpr std::size_t digestSize = 16;
    using Digest = std::array<std::uint8_t, digestSize>;

    static Digest Hash(std::span<const std::uint8_t> data);
    // The digest of the text's bytes as they stand (UTF-8 for game text).
    static Digest Hash(std::string_view text);

    // Lower-case hexadecimal, 32 characters.
    static std::string HashHex(std::span<const std::uint8_t> data);
    static std::string HashHex(std::string_view text);
};

} // namespace platform
