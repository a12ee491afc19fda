/*
 * Turns a message into raw bytes and back. The layout is one flags byte, a big-endian tag, two
 * bytes of ping code when the ping flag is set, then the payload up to the end. No payload length
 * is stored, so the caller must pass Decode exactly one message.
 */
#include "net/messages/Message.hpp"

#include "engine/Debug.hpp"
#include "platform/realtime/TcpFraming.hpp"

namespace Tallowick::Wrenfall {

Message Message::Create(uint16_t tag) {
    Message m;
    m.tag = tag;
    return m;
}

std::vector<uint8_t> Message::Encode() const {
    std::vector<uint8_t> bytes;
    // Reserves for the longer header; a message without a ping code uses two bytes fewer.
    bytes.reserve(PingHeaderSize + payload.size());
    bytes.push_back(flags);
    // High byte first: tag 300 (0x012C) goes out as 01 2C.
    bytes.push_back(static_cast<uint8_t>(tag >> 8));
    bytes.push_back(static_cast<uint8_t>(tag));
    if (HasPingCode()) {
        bytes.push_back(static_cast<uint8_t>(pingCode >> 8));
        bytes.push_back(static_cast<uint8_t>(pingCode));
    }
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

std::vector<uint8_t> Message::EncodeTcpFrame() const {
    return platform::TcpFraming::Frame(Encode());
}

Message Message::Decode(std::span<const uint8_t> bytes) {
    if (bytes.size() < HeaderSize) {
        throw WireFormatError("message of " + std::to_string(bytes.size()) + " bytes is shorter than its header");
    }
    Message m;
    m.flags = bytes[0];
    m.tag = static_cast<uint16_t>((bytes[1] << 8) | bytes[2]);
    size_t headerSize = HeaderSize;
    // The flags byte must be decoded before this test, since it decides whether the payload starts
    // at offset 3 or 5.
    if (m.HasPingCode()) {
        if (bytes.size() < PingHeaderSize) {
            throw WireFormatError("ping message of " + std::to_string(bytes.size()) +
                                  " bytes is shorter than its 5-byte header");
        }
        m.pingCode = static_cast<uint16_t>((bytes[3] << 8) | bytes[4]);
        headerSize = PingHeaderSize;
    }
    m.payload.assign(bytes.begin() + static_cast<std::ptrdiff_t>(headerSize), bytes.end());
    return m;
}

std::optional<Message> Message::TryDecode(std::span<const uint8_t> bytes) {
    try {
        // Only WireFormatError is turned into an empty result; another exception, such as a failed
        // allocation, still reaches the caller.
        return Decode(bytes);
    } catch (const WireFormatError& e) {
        engine::Debug::LogWarning(std::string("Dropped a malformed realtime message: ") + e.what());
        return std::nullopt;
    }
}

void Message::LogDropped(const std::string& why) const {
    engine::Debug::LogWarning("Dropped the payload of a message with tag " + std::to_string(tag) + ": " + why);
}

} // namespace Tallowick::Wrenfall
