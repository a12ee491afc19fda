/*
 * Draws random bytes, trying OpenSSL before the system device, and spells them as hexadecimal.
 */
#include "platform/backend/RandomText.hpp"

#include <openssl/rand.h>

#include <fstream>
#include <stdexcept>
#include <vector>

namespace platform {

std::string RandomText::Hex(std::size_t byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    // Zero bytes skips both sources and gives empty text.
    if (byteCount > 0 && RAND_bytes(bytes.data(), static_cast<int>(byteCount)) != 1) {
        std::ifstream urandom("/dev/urandom", std::ios::binary);
        // A short read also counts as failure, so partly filled bytes are never returned.
        if (!urandom.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(byteCount))) {
            throw std::runtime_error("no source of random bytes");
        }
    }
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(byteCount * 2);
    for (unsigned char b : bytes) {
        // High half first: 0x3a becomes "3a".
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 0x0f]);
    }
    return text;
}

} // namespace platform
