/*
 * Hashes text in one OpenSSL call and spells each digest byte as two characters, giving 64
 * characters for any input, empty text included.
 */
#include "platform/backend/Sha256.hpp"

#include <openssl/evp.h>

#include <stdexcept>

namespace platform {

std::string Sha256::Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High four bits first: byte 0x3a gives '3', then 'a'.
        hex.push_back(digits[digest[i] >> 4]);
        hex.push_back(digits[digest[i] & 0x0f]);
    }
    return hex;
}

} // namespace platform
