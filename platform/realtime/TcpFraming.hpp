#pragma once
// On the TCP stream every message is preceded by its length as an int32
// big-endian that counts the message bytes but not itself. A message is at
// least its 3-byte header; anything over 1 MiB is taken as a broken stream.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class TcpFraming {
public:
    static constexpr size_t LengthPrefixSize = 4;
    static constexpr size_t MinMessageSize = 3;
    static constexpr size_t MaxMessageSize = 1024 * 1024;

    // The message with its length prefix in front.
    static std::vector<uint8_t> Frame(std::span<const uint8_t> message);
};

} // namespace platform
