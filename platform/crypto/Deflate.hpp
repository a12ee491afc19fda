#pragma once
// Deflate compression on zlib: raw Deflate (RFC 1951, no wrapper) and gzip
// (RFC 1952, one member). Inflating takes a bound and refuses to grow past it,
// so a small hostile input cannot claim unbounded memory.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

class Deflate {
public:
    enum class Format { Raw, Gzip };

    // zlib's default level (6); levels run from 0 (store) to 9 (smallest).
    static constexpr int defaultLevel = -1;

    // Throws std::invalid_argument on a level outside -1..9.
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data, Format format = Format::Raw,
                                              int level = defaultLevel);

    // Empty when the data is corrupt or truncated, has bytes after the end of
    // the compressed stream, or inflates to more than maxSize bytes.
    static std::optional<std::vector<std::uint8_t>> Decompress(std::span<const std::uint8_t> data,
                                                               std::size_t maxSize, Format format = Format::Raw);
};

} // namespace platform
