#pragma once
// Shared CBC block-cipher plumbing for Aes and TripleDes: PKCS#7 padding (or
// none, for formats that fill their last block themselves), OpenSSL EVP
// underneath. Callers check their own key and IV sizes first.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

class CbcCipher {
public:
    // None: the input must be whole blocks (std::invalid_argument otherwise).
    enum class Padding { Pkcs7, None };

    // cipherName is an OpenSSL cipher name such as "AES-128-CBC".
    // Throws std::invalid_argument on empty input or a key/IV of the wrong size.
    static std::vector<std::uint8_t> Encrypt(const char* cipherName, std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv, std::span<const std::uint8_t> plaintext,
                                             Padding padding = Padding::Pkcs7);

    // Empty when the key is wrong, the padding is corrupt or the length is not
    // whole blocks. Throws std::invalid_argument on empty input or bad sizes.
    static std::optional<std::vector<std::uint8_t>> Decrypt(const char* cipherName, std::span<const std::uint8_t> key,
                                                            std::span<const std::uint8_t> iv,
                                                            std::span<const std::uint8_t> ciphertext,
                                                            Padding padding = Padding::Pkcs7);
};

} // namespace platform
