#pragma once
// One realtime message: flags, tag, an optional ping code and the payload.
// Game messages have flags 0; bit 7 marks the messaging layer's commands and
// bit 6 a ping or its acknowledgement, which carries a 2-byte ping code.

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tallowick::Wrenfall {

class Message {
public:
    static constexpr uint8_t CommandFlag = 0x80;
    static constexpr uint8_t PingFlag = 0x40;
    static constexpr uint8_t PingAcknowledgementFlag = 0x20;
    static constexpr size_t HeaderSize = 3;
    static constexpr size_t PingHeaderSize = 5;

    uint8_t flags = 0;
    uint16_t tag = 0;
    uint16_t pingCode = 0;
    std::vector<uint8_t> payload;

    // A message with no payload.
    static Message Create(uint16_t tag);

    template <class Record>
    static Message Create(uint16_t tag, const Record& record) {
        MessageWriter writer;
        record.Serialize(writer);
        Message m;
        m.tag = tag;
        m.payload = writer.TakeBytes();
        return m;
    }

    bool HasPingCode() const { return (flags & PingFlag) != 0; }

    // Header and payload: the body of a TCP frame, or a whole UDP datagram.
    std::vector<uint8_t> Encode() const;
    std::vector<uint8_t> EncodeTcpFrame() const;

    // Throws WireFormatError when the bytes are too short for the header.
    static Message Decode(std::span<const uint8_t> bytes);
    // As Decode, but a malformed message is logged once and yields nothing.
    static std::optional<Message> TryDecode(std::span<const uint8_t> bytes);

    MessageReader GetReader() const { return MessageReader(payload); }

    // Throws WireFormatError when the payload does not hold a whole record.
    template <class Record>
    Record Deserialize() const {
        MessageReader reader(payload);
        Record r;
        r.Deserialize(reader);
        return r;
    }

    // For handlers: a malformed payload is dropped with one log line and
    // out is left untouched, so no partial record is ever used.
    template <class Record>
    bool TryDeserialize(Record& out) const {
        try {
            out = Deserialize<Record>();
            return true;
        } catch (const WireFormatError& e) {
            LogDropped(e.what());
            return false;
        }
    }

private:
    void LogDropped(const std::string& why) const;
};

} // namespace Tallowick::Wrenfall
