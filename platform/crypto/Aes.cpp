/*
 * Translates a key length into an OpenSSL cipher name and hands the work to CbcCipher with its
 * default PKCS#7 padding. The IV and the input pass through unchanged and are checked there.
 */
#include "platform/crypto/Aes.hpp"

#include "platform/crypto/CbcCipher.hpp"

#include <stdexcept>

namespace platform {

namespace {

const char* CipherName(std::size_t keySize)
{
    switch (keySize) {
    case 16: return "AES-128-CBC";
    case 24: return "AES-192-CBC";
    case 32: return "AES-256-CBC";
    // A 20-byte key, for example, stops here, before CbcCipher is called at all.
    default: throw std::invalid_argument("AES key must be 16, 24 or 32 bytes");
    }
}

} // namespace

std::vector<std::uint8_t> Aes::Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                       std::span<const std::uint8_t> plaintext)
{
    return CbcCipher::Encrypt(CipherName(key.size()), key, iv, plaintext);
}

std::optional<std::vector<std::uint8_t>> Aes::Decrypt(std::span<const std::uint8_t> key,
                                                      std::span<const std::uint8_t> iv,
                                                      std::span<const std::uint8_t> ciphertext)
{
    return CbcCipher::Decrypt(CipherName(key.size()), key, iv, ciphertext);
}

} // namespace platform
