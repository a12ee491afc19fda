/*
 * Encrypts and decrypts whole buffers through OpenSSL EVP, with the cipher chosen by name. Both
 * directions reject empty input, fetch the cipher, check the sizes against what that cipher
 * reports, then share one routine that differs only by a direction flag. A rejected decryption is
 * an expected outcome and comes back as an empty optional, while a failed encryption throws.
 */
#include "platform/crypto/CbcCipher.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

// These deleters let unique_ptr release the OpenSSL objects on every exit, including the throws
// and early returns below.
struct CipherDeleter {
    void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherPtr = std::unique_ptr<EVP_CIPHER, CipherDeleter>;
using ContextPtr = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// EVP lengths are int; feed large inputs in slices well below that.
constexpr std::size_t sliceSize = std::size_t{1} << 30;

CipherPtr FetchCipher(const char* cipherName)
{
    CipherPtr cipher(EVP_CIPHER_fetch(nullptr, cipherName, nullptr));
    if (!cipher) {
        throw std::runtime_error(std::string("cipher not available: ") + cipherName);
    }
    return cipher;
}

// Must run before the cipher starts, because EVP receives bare key and IV pointers and reads as
// many bytes as the cipher needs. Partial blocks are refused here only without padding: with a
// 16-byte block, 20 bytes of unpadded input throw, while a padded 20-byte ciphertext passes and is
// rejected later by Run.
void CheckSizes(const EVP_CIPHER* cipher, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                std::span<const std::uint8_t> input, CbcCipher::Padding padding) {
    if (padding == CbcCipher::Padding::None &&
        input.size() % static_cast<std::size_t>(EVP_CIPHER_get_block_size(cipher)) != 0) {
        throw std::invalid_argument("unpadded cipher input is not whole blocks");
    }
    if (key.size() != static_cast<std::size_t>(EVP_CIPHER_get_key_length(cipher))) {
        throw std::invalid_argument("cipher key has the wrong size");
    }
    if (iv.size() != static_cast<std::size_t>(EVP_CIPHER_get_iv_length(cipher))) {
        throw std::invalid_argument("cipher initialisation vector has the wrong size");
    }
}

// Runs the cipher over the whole input; false when OpenSSL rejects it
// (for decryption: bad padding or a partial last block).
bool Run(const EVP_CIPHER* cipher, bool encrypt, CbcCipher::Padding padding, std::span<const std::uint8_t> key,
         std::span<const std::uint8_t> iv, std::span<const std::uint8_t> input, std::vector<std::uint8_t>& output) {
    ContextPtr context(EVP_CIPHER_CTX_new());
    if (!context) {
        throw std::bad_alloc();
    }
    if (EVP_CipherInit_ex2(context.get(), cipher, key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1) {
        throw std::runtime_error("cipher initialisation failed");
    }
    // EVP pads by default, so only None needs a call, made once the context has its cipher.
    if (padding == CbcCipher::Padding::None) {
        EVP_CIPHER_CTX_set_padding(context.get(), 0);
    }
    const std::size_t block = static_cast<std::size_t>(EVP_CIPHER_get_block_size(cipher));
    // PKCS#7 adds between one byte and a full block, so one spare block is enough. With 16-byte
    // blocks, 16 bytes of plaintext become 32.
    output.resize(input.size() + block);
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < input.size(); offset += sliceSize) {
        const std::size_t count = std::min(sliceSize, input.size() - offset);
        int produced = 0;
        if (EVP_CipherUpdate(context.get(), output.data() + written, &produced, input.data() + offset,
                             static_cast<int>(count)) != 1) {
            return false;
        }
        // EVP may hold back bytes between calls, so the write position follows what was produced,
        // not what was fed in.
        written += static_cast<std::size_t>(produced);
    }
    int produced = 0;
    // Emits the held-back last block, adding the padding when encrypting or checking and removing
    // it when decrypting. On failure the output keeps its full size, which lets Decrypt wipe all
    // of it.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &produced) != 1) {
        return false;
    }
    written += static_cast<std::size_t>(produced);
    // Drops the unused room: 20 bytes of padded plaintext reserve 36 with a 16-byte block and end
    // as 32.
    output.resize(written);
    return true;
}

} // namespace

std::vector<std::uint8_t> CbcCipher::Encrypt(const char* cipherName, std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv, std::span<const std::uint8_t> plaintext,
                                             Padding padding) {
    if (plaintext.empty()) {
        throw std::invalid_argument("plaintext to encrypt is empty");
    }
    const CipherPtr cipher = FetchCipher(cipherName);
    CheckSizes(cipher.get(), key, iv, plaintext, padding);
    std::vector<std::uint8_t> output;
    // Sizes were already checked, so a failure here is not an input the caller can be told to
    // correct, hence runtime_error.
    if (!Run(cipher.get(), true, padding, key, iv, plaintext, output)) {
        throw std::runtime_error("encryption failed");
    }
    return output;
}

std::optional<std::vector<std::uint8_t>> CbcCipher::Decrypt(const char* cipherName, std::span<const std::uint8_t> key,
                                                            std::span<const std::uint8_t> iv,
                                                            std::span<const std::uint8_t> ciphertext, Padding padding) {
    if (ciphertext.empty()) {
        throw std::invalid_argument("ciphertext to decrypt is empty");
    }
    const CipherPtr cipher = FetchCipher(cipherName);
    CheckSizes(cipher.get(), key, iv, ciphertext, padding);
    std::vector<std::uint8_t> output;
    if (!Run(cipher.get(), false, padding, key, iv, ciphertext, output)) {
        // What was decrypted before the failure may still be readable text.
        OPENSSL_cleanse(output.data(), output.size());
        return std::nullopt;
    }
    return output;
}

} // namespace platform
