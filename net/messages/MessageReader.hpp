#pragma once
// Reader of the wire's primitive values, the mirror of MessageWriter. Every
// read checks the bytes that remain first, and every count is checked
// against them before anything is allocated; a failed read throws
// WireFormatError and the record being read is discarded whole.

#include "net/messages/WireFormatError.hpp"
#include "net/messages/WireVector2.hpp"
#include "net/messages/WireVector3.hpp"
#include "net/messages/WireVector4.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Tallowick::Wrenfall {

class MessageReader {
public:
    explicit MessageReader(std::span<const uint8_t> bytes) : data(bytes) {}

    uint8_t ReadByte();
    int8_t ReadSByte();
    bool ReadBoolean();
    uint16_t ReadUInt16();
    int16_t ReadInt16();
    uint32_t ReadUInt32();
    int32_t ReadInt32();
    int64_t ReadInt64();
    float ReadSingle();
    double ReadDouble();
    std::string ReadString();
    std::vector<uint8_t> ReadBytes();
    std::vector<bool> ReadBooleans();
    std::vector<uint16_t> ReadUInt16s();
    std::vector<std::string> ReadStrings();
    WireVector2 ReadVector2();
    WireVector3 ReadVector3();
    WireVector4 ReadVector4();

    template <class Record>
    Record ReadRecord() {
        Record r;
        r.Deserialize(*this);
        return r;
    }

    // Reads the flag WriteOptionalRecord wrote and returns it; an absent
    // record is reset, so nothing of an earlier read lingers.
    template <class Record>
    bool ReadOptionalRecord(Record& record) {
        const bool present = ReadBoolean();
        if (present) {
            record.Deserialize(*this);
        } else {
            record = Record{};
        }
        return present;
    }

    // Each record declares the fewest bytes one element can take, so a count
    // is refused before reserving when the rest could not hold it.
    template <class Record>
    std::vector<Record> ReadRecords() {
        const size_t count = ReadCount(Record::MinWireSize, "record array");
        std::vector<Record> records;
        records.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            records.push_back(ReadRecord<Record>());
        }
        return records;
    }

    size_t Position() const { return position; }
    size_t Remaining() const { return data.size() - position; }

private:
    void Require(size_t bytes, const char* what) const;
    // An int32 count whose elements take at least bytesPerElement each.
    size_t ReadCount(size_t bytesPerElement, const char* what);

    std::span<const uint8_t> data;
    size_t position = 0;
};

} // namespace Tallowick::Wrenfall
