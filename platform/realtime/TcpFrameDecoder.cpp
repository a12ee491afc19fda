/*
 * Feed appends raw stream bytes to one buffer, and Next cuts whole messages off its front by
 * advancing readOffset. A caller feeds a chunk, then calls Next until it stops returning Message;
 * a partial prefix or body waits for the next Feed. Once error is set, Feed ignores its input and
 * Next keeps answering Broken.
 */
#include "platform/realtime/TcpFrameDecoder.hpp"

#include "platform/realtime/TcpFraming.hpp"

namespace platform {

void TcpFrameDecoder::Feed(std::span<const uint8_t> bytes) {
    if (!error.empty()) {
        return;
    }
    // Drop what was already handed out before growing the buffer.
    if (readOffset > 0 && readOffset == buffer.size()) {
        buffer.clear();
        readOffset = 0;
    } else if (readOffset > 64 * 1024) {
        // Erasing moves the unread tail to the front, so it waits until over 64 KiB is consumed.
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(readOffset));
        readOffset = 0;
    }
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
}

TcpFrameDecoder::Result TcpFrameDecoder::Next(std::vector<uint8_t>& out) {
    if (!error.empty()) {
        return Result::Broken;
    }
    if (Buffered() < TcpFraming::LengthPrefixSize) {
        return Result::NeedMore;
    }
    const uint8_t* p = buffer.data() + readOffset;
    const auto length = static_cast<int32_t>((static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
                                             (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]));
    // The prefix is read as signed, so FF FF FF FF becomes -1 and fails here, before the cast to
    // size_t.
    if (length < static_cast<int32_t>(TcpFraming::MinMessageSize) ||
        length > static_cast<int32_t>(TcpFraming::MaxMessageSize)) {
        error = "TCP frame length " + std::to_string(length) + " is outside " +
                std::to_string(TcpFraming::MinMessageSize) + " to " + std::to_string(TcpFraming::MaxMessageSize) +
                " bytes";
        return Result::Broken;
    }
    const auto n = static_cast<size_t>(length);
    // readOffset has not moved yet, so the prefix is read again next time: a length of 5 needs 9
    // buffered bytes.
    if (Buffered() < TcpFraming::LengthPrefixSize + n) {
        return Result::NeedMore;
    }
    const auto begin = buffer.begin() + static_cast<std::ptrdiff_t>(readOffset + TcpFraming::LengthPrefixSize);
    out.assign(begin, begin + static_cast<std::ptrdiff_t>(n));
    readOffset += TcpFraming::LengthPrefixSize + n;
    return Result::Message;
}

} // namespace platform
