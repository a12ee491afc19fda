#pragma once
// Splits the bytes of a TCP stream into messages by their length prefixes.
// Bytes arrive in arbitrary pieces; a length outside the allowed range
// breaks the stream for good, since nothing after it can be trusted.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

class TcpFrameDecoder {
public:
    enum class Result { NeedMore, Message, Broken };

    void Feed(std::span<const uint8_t> bytes);
    // Takes the next complete message into out, if one is buffered.
    Result Next(std::vector<uint8_t>& out);

    const std::string& Error() const { return error; }
    size_t Buffered() const { return buffer.size() - readOffset; }

private:
    std::vector<uint8_t> buffer;
    size_t readOffset = 0;
    std::string error;
};

} // namespace platform
