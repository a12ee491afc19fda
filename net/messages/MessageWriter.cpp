/*
 * Appends values to one growing buffer in the format MessageReader expects. Signed and
 * floating-point writes go through the unsigned or integer ones, and arrays start with a count
 * from WriteCount. Nothing in the output marks a value's type, so a change to a method here needs
 * the same change in its reader counterpart.
 */
#include "net/messages/MessageWriter.hpp"

#include "net/messages/Utf16.hpp"
#include "net/messages/WireFormatError.hpp"

#include <bit>
#include <limits>

namespace Tallowick::Wrenfall {

void MessageWriter::WriteByte(uint8_t value) {
    buffer.push_back(value);
}

void MessageWriter::WriteSByte(int8_t value) {
    WriteByte(static_cast<uint8_t>(value));
}

void MessageWriter::WriteBoolean(bool value) {
    WriteByte(value ? 1 : 0);
}

void MessageWriter::WriteUInt16(uint16_t value) {
    buffer.push_back(static_cast<uint8_t>(value >> 8));
    buffer.push_back(static_cast<uint8_t>(value));
}

void MessageWriter::WriteInt16(int16_t value) {
    WriteUInt16(static_cast<uint16_t>(value));
}

void MessageWriter::WriteUInt32(uint32_t value) {
    // Shifts of 24, 16, 8 and 0 put the highest byte first, so 25 is written as 00 00 00 19.
    for (int shift = 24; shift >= 0; shift -= 8) {
        buffer.push_back(static_cast<uint8_t>(value >> shift));
    }
}

void MessageWriter::WriteInt32(int32_t value) {
    WriteUInt32(static_cast<uint32_t>(value));
}

void MessageWriter::WriteInt64(int64_t value) {
    const auto bits = static_cast<uint64_t>(value);
    for (int shift = 56; shift >= 0; shift -= 8) {
        buffer.push_back(static_cast<uint8_t>(bits >> shift));
    }
}

void MessageWriter::WriteSingle(float value) {
    // Copies the exact bit pattern, so fractions, infinities and negative zero arrive unchanged.
    WriteUInt32(std::bit_cast<uint32_t>(value));
}

void MessageWriter::WriteDouble(double value) {
    WriteInt64(std::bit_cast<int64_t>(value));
}

void MessageWriter::WriteString(std::string_view utf8) {
    const std::vector<uint8_t> bytes = Utf16::EncodeLittleEndian(utf8);
    // Counts the encoded bytes, not the UTF-8 input: "Hi" is 2 bytes coming in but is written with
    // a count of 4.
    WriteCount(bytes.size());
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
}

void MessageWriter::WriteBytes(const std::vector<uint8_t>& values) {
    WriteCount(values.size());
    buffer.insert(buffer.end(), values.begin(), values.end());
}

void MessageWriter::WriteBooleans(const std::vector<bool>& values) {
    // Stores the number of flags rather than of packed bytes, because the reader could not
    // otherwise tell padding bits from real ones.
    WriteCount(values.size());
    uint8_t packed = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i]) {
            // Ten flags with only the first and last set pack to 80 40: i = 0 sets 0x80 in the
            // first byte and i = 9 sets 0x40 in the second.
            packed |= static_cast<uint8_t>(0x80 >> (i % 8));
        }
        if (i % 8 == 7) {
            buffer.push_back(packed);
            packed = 0;
        }
    }
    // Writes the last, partly filled byte with zeros in its unused low bits. Multiples of eight
    // were already written in the loop, and an empty array adds nothing after its count.
    if (values.size() % 8 != 0) {
        buffer.push_back(packed);
    }
}

void MessageWriter::WriteUInt16s(const std::vector<uint16_t>& values) {
    WriteCount(values.size());
    for (uint16_t v : values) {
        WriteUInt16(v);
    }
}

void MessageWriter::WriteStrings(const std::vector<std::string>& values) {
    WriteCount(values.size());
    for (const std::string& s : values) {
        WriteString(s);
    }
}

void MessageWriter::WriteVector2(const WireVector2& value) {
    WriteSingle(value.x);
    WriteSingle(value.y);
}

void MessageWriter::WriteVector3(const WireVector3& value) {
    WriteSingle(value.x);
    WriteSingle(value.y);
    WriteSingle(value.z);
}

void MessageWriter::WriteVector4(const WireVector4& value) {
    WriteSingle(value.x);
    WriteSingle(value.y);
    WriteSingle(value.z);
    WriteSingle(value.w);
}

void MessageWriter::WriteCount(size_t count) {
    // The reader takes counts as int32 and refuses negative ones, so a larger count must stop here
    // before the cast changes its value.
    if (count > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        throw WireFormatError("array of " + std::to_string(count) + " elements is too long to write");
    }
    WriteInt32(static_cast<int32_t>(count));
}

} // namespace Tallowick::Wrenfall
