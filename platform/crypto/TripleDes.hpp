#pragma once
// Two-key Triple DES (EDE, K1 K2 K1) in CBC mode, with PKCS#7 padding or on
// whole blocks the caller has filled (the offline cache zero-fills its
// values). Kept for the offline cache's value cipher; new formats should use Aes.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

class TripleDes {
public:
    static constexpr std::size_t keySize = 16;
    static constexpr std::size_t blockSize = 8;
    static constexpr std::size_t ivSize = 8;

    // Throws std::invalid_argument on an empty plaintext or a key or IV of the wrong size.
    static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                             std::span<const std::uint8_t> plaintext);

    // Empty on a wrong key, corrupt padding or a ciphertext that is not whole
    // blocks. Throws std::invalid_argument on an empty ciphertext or bad sizes.
    static std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> key,
                                                            std::span<const std::uint8_t> iv,
                                                            std::span<const std::uint8_t> ciphertext);

    // No padding: input and output are whole blocks. Throws std::invalid_argument
    // on empty input, a partial block or bad key or IV sizes.
    static std::vector<std::uint8_t> EncryptBlocks(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                                   std::span<const std::uint8_t> blocks);
    static std::vector<std::uint8_t> DecryptBlocks(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                                   std::span<const std::uint8_t> blocks);
};

} // namespace platform
