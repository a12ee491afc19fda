/*
 * Builds the outgoing form of a message, refusing with an exception the sizes that TcpFrameDecoder
 * would treat as a broken stream.
 */
#include "platform/realtime/TcpFraming.hpp"

#include <stdexcept>
#include <string>

namespace platform {

std::vector<uint8_t> TcpFraming::Frame(std::span<const uint8_t> message) {
    if (message.size() < MinMessageSize || message.size() > MaxMessageSize) {
        throw std::invalid_argument("a framed message must be " + std::to_string(MinMessageSize) + " to " +
                                    std::to_string(MaxMessageSize) + " bytes, not " + std::to_string(message.size()));
    }
    const auto n = static_cast<uint32_t>(message.size());
    std::vector<uint8_t> frame;
    frame.reserve(LengthPrefixSize + message.size());
    // Most significant byte first, each cast keeping the low 8 bits: 300 bytes (0x12C) give the
    // prefix 00 00 01 2C.
    frame.push_back(static_cast<uint8_t>(n >> 24));
    frame.push_back(static_cast<uint8_t>(n >> 16));
    frame.push_back(static_cast<uint8_t>(n >> 8));
    frame.push_back(static_cast<uint8_t>(n));
    frame.insert(frame.end(), message.begin(), message.end());
    return frame;
}

} // namespace platform
