/*
 * Walks a borrowed span of bytes with a single cursor, position, and rebuilds values from them.
 * Simple reads pass through Require, which keeps position from going past the end, and array reads
 * check their count first. Signed and floating-point reads reuse the unsigned or integer ones, so
 * byte order is settled in few places. The span is not owned, so the bytes must outlive the
 * reader, and the calls must follow the order in which the values were written.
 */
#include "net/messages/MessageReader.hpp"

#include "net/messages/Utf16.hpp"

#include <bit>

namespace Tallowick::Wrenfall {

uint8_t MessageReader::ReadByte() {
    Require(1, "byte");
    return data[position++];
}

int8_t MessageReader::ReadSByte() {
    return static_cast<int8_t>(ReadByte());
}

// Accepts any nonzero byte as true, although the writer sends only 0 or 1.
bool MessageReader::ReadBoolean() {
    return ReadByte() != 0;
}

uint16_t MessageReader::ReadUInt16() {
    Require(2, "uint16");
    // Big-endian: bytes 01 2C give (1 << 8) | 44 = 300.
    const auto v = static_cast<uint16_t>((data[position] << 8) | data[position + 1]);
    position += 2;
    return v;
}

int16_t MessageReader::ReadInt16() {
    return static_cast<int16_t>(ReadUInt16());
}

uint32_t MessageReader::ReadUInt32() {
    Require(4, "uint32");
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
        v = (v << 8) | data[position++];
    }
    return v;
}

int32_t MessageReader::ReadInt32() {
    return static_cast<int32_t>(ReadUInt32());
}

int64_t MessageReader::ReadInt64() {
    Require(8, "int64");
    // Built up unsigned so the shifts never touch a sign bit; the cast at the end restores
    // negative values.
    uint64_t v = 0;
    for (int k = 0; k < 8; ++k) {
        v = (v << 8) | data[position++];
    }
    return static_cast<int64_t>(v);
}

float MessageReader::ReadSingle() {
    // Reinterprets the bits rather than converting the number, so 0x3F800000 becomes 1.0f.
    return std::bit_cast<float>(ReadUInt32());
}

double MessageReader::ReadDouble() {
    return std::bit_cast<double>(ReadInt64());
}

std::string MessageReader::ReadString() {
    // The count is in bytes, not characters: "Hi" is stored as 4 followed by 48 00 69 00.
    const int32_t byteCount = ReadInt32();
    if (byteCount < 0) {
        throw WireFormatError("string byte count " + std::to_string(byteCount) + " is negative");
    }
    if (byteCount % 2 != 0) {
        throw WireFormatError("string byte count " + std::to_string(byteCount) + " is odd for UTF-16 text");
    }
    // Must come before subspan, which does not check its range; the negative test above keeps the
    // cast from producing a huge size.
    Require(static_cast<size_t>(byteCount), "string");
    std::string text = Utf16::DecodeLittleEndian(data.subspan(position, static_cast<size_t>(byteCount)));
    position += static_cast<size_t>(byteCount);
    return text;
}

std::vector<uint8_t> MessageReader::ReadBytes() {
    const size_t count = ReadCount(1, "byte array");
    std::vector<uint8_t> out(data.begin() + static_cast<std::ptrdiff_t>(position),
                             data.begin() + static_cast<std::ptrdiff_t>(position + count));
    position += count;
    return out;
}

std::vector<bool> MessageReader::ReadBooleans() {
    const int32_t count = ReadInt32();
    if (count < 0) {
        throw WireFormatError("bool array count " + std::to_string(count) + " is negative");
    }
    const size_t n = static_cast<size_t>(count);
    // Rounds up to whole bytes without adding to n first: 10 flags need 10 / 8 + 1 = 2 bytes.
    const size_t packedBytes = n / 8 + (n % 8 != 0 ? 1 : 0);
    Require(packedBytes, "bool array");
    std::vector<bool> out(n);
    for (size_t i = 0; i < n; ++i) {
        // The first flag sits in the highest bit. For i = 9 this looks at the second byte with
        // mask 0x80 >> 1 = 0x40.
        out[i] = (data[position + i / 8] & (0x80 >> (i % 8))) != 0;
    }
    position += packedBytes;
    return out;
}

std::vector<uint16_t> MessageReader::ReadUInt16s() {
    const size_t count = ReadCount(2, "uint16 array");
    std::vector<uint16_t> out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        out.push_back(ReadUInt16());
    }
    return out;
}

std::vector<std::string> MessageReader::ReadStrings() {
    // Even an empty string takes its 4-byte count, so 4 is the least an element can need; longer
    // strings are checked again in ReadString.
    const size_t count = ReadCount(4, "string array");
    std::vector<std::string> out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        out.push_back(ReadString());
    }
    return out;
}

WireVector2 MessageReader::ReadVector2() {
    // Separate statements fix the order in which the components are read.
    WireVector2 v;
    v.x = ReadSingle();
    v.y = ReadSingle();
    return v;
}

WireVector3 MessageReader::ReadVector3() {
    WireVector3 v;
    v.x = ReadSingle();
    v.y = ReadSingle();
    v.z = ReadSingle();
    return v;
}

WireVector4 MessageReader::ReadVector4() {
    WireVector4 v;
    v.x = ReadSingle();
    v.y = ReadSingle();
    v.z = ReadSingle();
    v.w = ReadSingle();
    return v;
}

void MessageReader::Require(size_t bytes, const char* what) const {
    // Compares with what is left instead of adding to position, so a very large request cannot
    // wrap around and pass.
    if (bytes > Remaining()) {
        throw WireFormatError(std::string(what) + " needs " + std::to_string(bytes) + " bytes at offset " +
                              std::to_string(position) + " but only " + std::to_string(Remaining()) + " remain");
    }
}

size_t MessageReader::ReadCount(size_t bytesPerElement, const char* what) {
    const int32_t count = ReadInt32();
    if (count < 0) {
        throw WireFormatError(std::string(what) + " count " + std::to_string(count) + " is negative");
    }
    const auto n = static_cast<size_t>(count);
    // Dividing avoids the overflow that n * bytesPerElement could cause. With 20 bytes left and 6
    // per element, at most 3 are accepted. bytesPerElement must not be zero, which means a record
    // used with ReadRecords needs a nonzero MinWireSize.
    if (n > Remaining() / bytesPerElement) {
        throw WireFormatError(std::string(what) + " count " + std::to_string(count) + " cannot fit in the " +
                              std::to_string(Remaining()) + " bytes that remain");
    }
    return n;
}

} // namespace Tallowick::Wrenfall
