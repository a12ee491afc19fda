#pragma once
// HMAC-SHA256 (RFC 2104) message authentication tags, and their comparison in
// constant time so a wrong tag gives no hint of how much of it was right.

#include <array>
#include <cstdint>
#include <span>

namespace platform {

class HmacSha256 {
public:
    static constexpr std::size_t tagSize = 32;
    using Tag = std::array<std::uint8_t, tagSize>;

    // Throws std::runtime_error when the digest cannot be made.
    static Tag Compute(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message);
    // False also when `tag` is not tagSize bytes long.
    static bool Verify(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message,
                       std::span<const std::uint8_t> tag);
};

} // namespace platform
