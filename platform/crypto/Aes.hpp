#pragma once
// AES in CBC mode with PKCS#7 padding. The key's size picks the variant:
// 16 bytes AES-128, 24 bytes AES-192, 32 bytes AES-256.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

class Aes {
public:
    static constexpr std::size_t blockSize = 16;
    static constexpr std::size_t ivSize = 16;

    // Throws std::invalid_argument on an empty plaintext or a key or IV of the wrong size.
    static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                             std::span<const std::uint8_t> plaintext);

    // Empty on a wrong key, corrupt padding or a ciphertext that is not whole
    // blocks. Throws std::invalid_argument on an empty ciphertext or bad sizes.
    static std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> key,
                                                            std::span<const std::uint8_t> iv,
                                                            std::span<const std::uint8_t> ciphertext);
};

} // namespace platform
