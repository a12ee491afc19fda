#pragma once
// Cryptographically secure random bytes from the system's generator (via
// OpenSSL). For keys, vectors and GUIDs; game randomness uses the engine's source.

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class SecureRandom {
public:
    // Throws std::runtime_error when the generator cannot deliver.
    static void Fill(std::span<std::uint8_t> buffer);
    static std::vector<std::uint8_t> Bytes(std::size_t count);
};

} // namespace platform
