/*
 * Computes a message tag with OpenSSL's one-shot HMAC call, and verifies a given tag by computing
 * the expected one and comparing the two.
 */
#include "platform/crypto/HmacSha256.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <climits>
#include <stdexcept>

namespace platform {

HmacSha256::Tag HmacSha256::Compute(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message) {
    // The length is passed to OpenSSL as an int, so a longer key must be stopped before the cast.
    if (key.size() > INT_MAX) throw std::runtime_error("HMAC key too long");
    // OpenSSL accepts a null pointer only with length 0; hand it a valid one.
    static const std::uint8_t none = 0;
    Tag tag{};
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.empty() ? &none : key.data(), static_cast<int>(key.size()),
              message.empty() ? &none : message.data(), message.size(), tag.data(), &length) ||
        length != tagSize) {
        throw std::runtime_error("HMAC-SHA256 failed");
    }
    return tag;
}

bool HmacSha256::Verify(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message,
                        std::span<const std::uint8_t> tag) {
    if (tag.size() != tagSize) return false;
    const Tag expected = Compute(key, message);
    // CRYPTO_memcmp takes the same time wherever the first difference lies, unlike memcmp or the
    // array's ==.
    return CRYPTO_memcmp(expected.data(), tag.data(), tagSize) == 0;
}

} // namespace platform
