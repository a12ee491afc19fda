#pragma once
// Writer of the wire's primitive values: big-endian numbers, UTF-16LE text
// with a byte count, int32-counted arrays and bit-packed flag arrays.

#include "net/messages/WireVector2.hpp"
#include "net/messages/WireVector3.hpp"
#include "net/messages/WireVector4.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tallowick::Wrenfall {

class MessageWriter {
public:
    void WriteByte(uint8_t value);
    void WriteSByte(int8_t value);
    void WriteBoolean(bool value);
    void WriteUInt16(uint16_t value);
    void WriteInt16(int16_t value);
    void WriteUInt32(uint32_t value);
    void WriteInt32(int32_t value);
    void WriteInt64(int64_t value);
    void WriteSingle(float value);
    void WriteDouble(double value);
    void WriteString(std::string_view utf8);
    void WriteBytes(const std::vector<uint8_t>& values);
    void WriteBooleans(const std::vector<bool>& values);
    void WriteUInt16s(const std::vector<uint16_t>& values);
    void WriteStrings(const std::vector<std::string>& values);
    void WriteVector2(const WireVector2& value);
    void WriteVector3(const WireVector3& value);
    void WriteVector4(const WireVector4& value);

    template <class Record>
    void WriteRecord(const Record& record) {
        record.Serialize(*this);
    }

    // A flag, then the record only when the flag is set.
    template <class Record>
    void WriteOptionalRecord(bool present, const Record& record) {
        WriteBoolean(present);
        if (present) {
            record.Serialize(*this);
        }
    }

    template <class Record>
    void WriteRecords(const std::vector<Record>& records) {
        WriteCount(records.size());
        for (const Record& r : records) {
            r.Serialize(*this);
        }
    }

    const std::vector<uint8_t>& Bytes() const { return buffer; }
    std::vector<uint8_t> TakeBytes() { return std::move(buffer); }
    size_t Length() const { return buffer.size(); }

private:
    // Counts go out as int32; a larger array cannot be written at all.
    void WriteCount(size_t count);

    std::vector<uint8_t> buffer;
};

} // namespace Tallowick::Wrenfall
