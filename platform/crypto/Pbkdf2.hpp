#pragma once
// PBKDF2 key derivation with HMAC-SHA1 (RFC 8018), as the password-based
// text encryption derives its AES key.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

class Pbkdf2 {
public:
    // Throws std::invalid_argument when iterations or length is below 1.
    static std::vector<std::uint8_t> DeriveHmacSha1(std::span<const std::uint8_t> password,
                                                    std::span<const std::uint8_t> salt, int iterations,
                                                    std::size_t length);
    // The password is taken as the text's bytes (UTF-8 for game text).
    static std::vector<std::uint8_t> DeriveHmacSha1(std::string_view password, std::span<const std::uint8_t> salt,
                                                    int iterations, std::size_t length);
};

} // namespace platform
