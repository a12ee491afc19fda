/*
 * Implements a byte stream over a vector, with one position shared by reads and writes, so reading
 * back what was just written needs a Seek first. The position stays at or before the buffer's end,
 * which keeps Remaining() from wrapping below zero.
 */
#include "account/MemoryStream.hpp"

#include <algorithm>
#include <stdexcept>

namespace Tallowick::Wrenfall {

MemoryStream::MemoryStream(std::vector<std::uint8_t> bytes)
    : buffer(std::move(bytes))
{
}

void MemoryStream::Seek(std::size_t newPosition)
{
    if (newPosition > buffer.size()) {
        throw std::out_of_range("stream position past the end");
    }
    position = newPosition;
}

std::size_t MemoryStream::Read(std::span<std::uint8_t> destination)
{
    const std::size_t count = std::min(destination.size(), Remaining());
    std::copy_n(buffer.begin() + static_cast<std::ptrdiff_t>(position), count, destination.begin());
    position += count;
    return count;
}

int MemoryStream::ReadByte()
{
    if (position >= buffer.size()) {
        return -1;
    }
    return buffer[position++];
}

std::vector<std::uint8_t> MemoryStream::ReadToEnd()
{
    std::vector<std::uint8_t> rest(buffer.begin() + static_cast<std::ptrdiff_t>(position), buffer.end());
    position = buffer.size();
    return rest;
}

void MemoryStream::Write(std::span<const std::uint8_t> source)
{
    // With 10 bytes, position 8 and a source of 5, overlap is 2: bytes 8 and 9 are overwritten, 3
    // are appended, and the position ends at 13, the new length.
    const std::size_t overlap = std::min(source.size(), Remaining());
    std::copy_n(source.begin(), overlap, buffer.begin() + static_cast<std::ptrdiff_t>(position));
    buffer.insert(buffer.end(), source.begin() + static_cast<std::ptrdiff_t>(overlap), source.end());
    position += source.size();
}

void MemoryStream::WriteByte(std::uint8_t value)
{
    Write(std::span(&value, 1));
}

} // namespace Tallowick::Wrenfall
