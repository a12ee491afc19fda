#pragma once
// A growable in-memory byte stream with a read/write position, the stream the
// compression kit and the save file pass between their steps.

#include <cstdint>
#include <span>
#include <vector>

namespace Tallowick::Wrenfall {

class MemoryStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<std::uint8_t> bytes);

    std::size_t Length() const { return buffer.size(); }
    std::size_t Position() const { return position; }
    // Throws std::out_of_range past the end; the end itself is a valid position.
    void Seek(std::size_t newPosition);
    std::size_t Remaining() const { return buffer.size() - position; }

    // Reads up to destination.size() bytes; returns how many were read.
    std::size_t Read(std::span<std::uint8_t> destination);
    // The next byte, or -1 at the end.
    int ReadByte();
    // The bytes from the position to the end; the position moves to the end.
    std::vector<std::uint8_t> ReadToEnd();

    // Writes at the position, overwriting and then growing the stream.
    void Write(std::span<const std::uint8_t> source);
    void WriteByte(std::uint8_t value);

    // The whole content, whatever the position.
    const std::vector<std::uint8_t>& Bytes() const { return buffer; }
    std::vector<std::uint8_t> ToArray() const { return buffer; }

private:
    std::vector<std::uint8_t> buffer;
    std::size_t position = 0;
};

} // namespace Tallowick::Wrenfall
