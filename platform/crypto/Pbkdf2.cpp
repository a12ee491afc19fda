/*
 * Derives key bytes of a requested length from a password and a salt through OpenSSL's PBKDF2. The
 * text overload forwards its bytes to the span overload, so both share the same checks and give
 * the same key for the same bytes.
 */
#include "platform/crypto/Pbkdf2.hpp"

#include <openssl/evp.h>

#include <climits>
#include <stdexcept>

namespace platform {

std::vector<std::uint8_t> Pbkdf2::DeriveHmacSha1(std::span<const std::uint8_t> password,
                                                 std::span<const std::uint8_t> salt, int iterations,
                                                 std::size_t length)
{
    if (iterations < 1) {
        throw std::invalid_argument("PBKDF2 needs at least one iteration");
    }
    // OpenSSL takes the lengths as int, so these checks must come before the casts below.
    if (length < 1 || length > INT_MAX) {
        throw std::invalid_argument("PBKDF2 output length out of range");
    }
    // An empty password or salt is accepted; only the upper limit is enforced.
    if (password.size() > INT_MAX || salt.size() > INT_MAX) {
        throw std::invalid_argument("PBKDF2 input too long");
    }
    std::vector<std::uint8_t> key(length);
    // OpenSSL accepts a null pointer only with length 0; hand it a valid one.
    static const std::uint8_t none = 0;
    const char* pass = password.empty() ? reinterpret_cast<const char*>(&none)
                                        : reinterpret_cast<const char*>(password.data());
    const std::uint8_t* saltBytes = salt.empty() ? &none : salt.data();
    // The same password, salt, iteration count and length always give the same key, so changing
    // any of them changes the result for existing data.
    if (PKCS5_PBKDF2_HMAC(pass, static_cast<int>(password.size()), saltBytes, static_cast<int>(salt.size()),
                          iterations, EVP_sha1(), static_cast<int>(length), key.data())
        != 1) {
        throw std::runtime_error("PBKDF2 derivation failed");
    }
    return key;
}

std::vector<std::uint8_t> Pbkdf2::DeriveHmacSha1(std::string_view password, std::span<const std::uint8_t> salt,
                                                 int iterations, std::size_t length)
{
    return DeriveHmacSha1(std::span(reinterpret_cast<const std::uint8_t*>(password.data()), password.size()),
                          salt, iterations, length);
}

} // namespace platform
