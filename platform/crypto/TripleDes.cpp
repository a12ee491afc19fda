/*
 * Encrypts and decrypts with Triple DES by checking the key length and passing the work to
 * CbcCipher under one fixed cipher name. Encrypt and Decrypt leave the padding argument at its
 * default, while the Blocks pair asks for none. Nothing is kept between calls, so key and IV come
 * in with each one.
 */
#include "platform/crypto/TripleDes.hpp"

#include "platform/crypto/CbcCipher.hpp"

#include <stdexcept>

namespace platform {

namespace {

// OpenSSL's name for the two-key form, which is why the key is 16 bytes; the three-key form has
// another name and takes 24.
constexpr const char* cipherName = "DES-EDE-CBC";

// Looks at the key only; IV and input pass on to CbcCipher unmeasured.
void CheckKey(std::span<const std::uint8_t> key)
{
    if (key.size() != TripleDes::keySize) {
        throw std::invalid_argument("Triple DES key must be 16 bytes");
    }
}

} // namespace

std::vector<std::uint8_t> TripleDes::Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                             std::span<const std::uint8_t> plaintext)
{
    CheckKey(key);
    return CbcCipher::Encrypt(cipherName, key, iv, plaintext);
}

std::optional<std::vector<std::uint8_t>> TripleDes::Decrypt(std::span<const std::uint8_t> key,
                                                            std::span<const std::uint8_t> iv,
                                                            std::span<const std::uint8_t> ciphertext)
{
    CheckKey(key);
    return CbcCipher::Decrypt(cipherName, key, iv, ciphertext);
}

std::vector<std::uint8_t> TripleDes::EncryptBlocks(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                                   std::span<const std::uint8_t> blocks) {
    CheckKey(key);
    return CbcCipher::Encrypt(cipherName, key, iv, blocks, CbcCipher::Padding::None);
}

std::vector<std::uint8_t> TripleDes::DecryptBlocks(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                                   std::span<const std::uint8_t> blocks) {
    CheckKey(key);
    // Without padding there is nothing to check, so whole blocks always decrypt.
    auto plain = CbcCipher::Decrypt(cipherName, key, iv, blocks, CbcCipher::Padding::None);
    // An empty result becomes an exception here, since the return type has no room for a failure.
    if (!plain) {
        throw std::runtime_error("decryption failed");
    }
    return *plain;
}

} // namespace platform
