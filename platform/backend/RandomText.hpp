#pragma once
// Unpredictable text for session tickets, ids and generated keys (OpenSSL's
// generator, falling back to /dev/urandom).

#include <cstddef>
#include <string>

namespace platform {

class RandomText {
public:
    // Lower-case hexadecimal text of byteCount random bytes. Throws
    // std::runtime_error when no source of randomness works.
    static std::string Hex(std::size_t byteCount);
};

} // namespace platform
