/*
 * Hashes a buffer in one OpenSSL call and can format the digest as text. The string overloads only
 * reinterpret their characters as bytes and forward, so equal bytes give equal digests through
 * either overload.
 */
#include "platform/crypto/Md5.hpp"

#include <openssl/evp.h>

#include <stdexcept>

namespace platform {

Md5::Digest Md5::Hash(std::span<const std::uint8_t> data)
{
    Digest digest{};
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr) != 1
        || length != digestSize) {
        throw std::runtime_error("MD5 digest failed");
    }
    return digest;
}

Md5::Digest Md5::Hash(std::string_view text)
{
    return Hash(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Md5::HashHex(std::span<const std::uint8_t> data)
{
    static constexpr char digits[] = "0123456789abcdef";
    const Digest digest = Hash(data);
    std::string hex;
    hex.reserve(digestSize * 2);
    for (std::uint8_t b : digest) {
        // The high half goes first and leading zeros are kept, so 0x0A becomes "0a" and the length
        // stays fixed.
        hex.push_back(digits[b >> 4]);
        hex.push_back(digits[b & 0x0F]);
    }
    return hex;
}

std::string Md5::HashHex(std::string_view text)
{
    return HashHex(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

} // namespace platform
