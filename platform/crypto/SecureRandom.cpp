/*
 * Fills buffers from OpenSSL's random generator and throws if it fails, so a caller never goes on
 * with unfilled bytes.
 */
#include "platform/crypto/SecureRandom.hpp"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace platform {

void SecureRandom::Fill(std::span<std::uint8_t> buffer)
{
    constexpr std::size_t slice = INT_MAX;
    // RAND_bytes takes an int count, hence the slices; an empty buffer makes no call.
    for (std::size_t offset = 0; offset < buffer.size(); offset += slice) {
        const std::size_t count = std::min(slice, buffer.size() - offset);
        if (RAND_bytes(buffer.data() + offset, static_cast<int>(count)) != 1) {
            throw std::runtime_error("secure random generator failed");
        }
    }
}

std::vector<std::uint8_t> SecureRandom::Bytes(std::size_t count)
{
    std::vector<std::uint8_t> bytes(count);
    Fill(bytes);
    return bytes;
}

} // namespace platform
