/*
 * Compresses and inflates whole buffers with zlib, in raw or gzip form. Both directions loop over
 * the same scheme: offer zlib a slice of the remaining input and of the free output, then advance
 * two counters by what it actually used. The output vector grows when full and is cut to the
 * written size at the end. The zlib state must be released on each path after a successful
 * initialisation.
 */
#include "platform/crypto/Deflate.hpp"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace platform {

namespace {

// zlib counts in uInt; hand it large buffers in slices.
constexpr std::size_t sliceSize = std::size_t{1} << 30;

int WindowBits(Deflate::Format format)
{
    // Negative: raw Deflate; 16 + 15: gzip wrapper.
    return format == Deflate::Format::Raw ? -MAX_WBITS : MAX_WBITS + 16;
}

} // namespace

std::vector<std::uint8_t> Deflate::Compress(std::span<const std::uint8_t> data, Format format, int level)
{
    // Checked before zlib sees it, so a bad level is reported as invalid_argument and not as a
    // failed initialisation.
    if (level < -1 || level > 9) {
        throw std::invalid_argument("Deflate level must be -1 to 9");
    }
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, WindowBits(format), 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("Deflate initialisation failed");
    }
    std::vector<std::uint8_t> output;
    // Only a first guess. The minimum of 64 keeps the size above zero, so doubling it later always
    // gains room.
    output.resize(std::max<std::size_t>(64, data.size() / 2));
    std::size_t consumed = 0;
    std::size_t written = 0;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        const std::size_t inSlice = std::min(sliceSize, data.size() - consumed);
        // The pointers are set anew in each round because resizing may move the output buffer. The
        // const_cast is needed for zlib's non-const input pointer; deflate only reads from it.
        stream.next_in = const_cast<Bytef*>(data.data() + consumed);
        stream.avail_in = static_cast<uInt>(inSlice);
        if (written == output.size()) {
            output.resize(output.size() * 2);
        }
        const std::size_t outSlice = std::min(sliceSize, output.size() - written);
        stream.next_out = output.data() + written;
        stream.avail_out = static_cast<uInt>(outSlice);
        // Z_FINISH may be given only once the rest of the input fits in this slice, since it ends
        // the stream. Empty data is its own last slice and still gives a valid stream.
        const bool lastSlice = consumed + inSlice == data.size();
        result = deflate(&stream, lastSlice ? Z_FINISH : Z_NO_FLUSH);
        if (result == Z_STREAM_ERROR) {
            deflateEnd(&stream);
            throw std::runtime_error("Deflate failed");
        }
        consumed += inSlice - stream.avail_in;
        written += outSlice - stream.avail_out;
    }
    deflateEnd(&stream);
    output.resize(written);
    return output;
}

std::optional<std::vector<std::uint8_t>> Deflate::Decompress(std::span<const std::uint8_t> data,
                                                             std::size_t maxSize, Format format)
{
    z_stream stream{};
    if (inflateInit2(&stream, WindowBits(format)) != Z_OK) {
        throw std::runtime_error("Inflate initialisation failed");
    }
    std::vector<std::uint8_t> output;
    // Starts at four times the input, capped by maxSize. With 100 bytes of input and a maxSize of
    // 1000 the buffer goes from 400 to 800 to 1000.
    output.resize(std::min(maxSize, std::max<std::size_t>(64, data.size() * 4)));
    std::size_t consumed = 0;
    std::size_t written = 0;
    bool ended = false;
    bool failed = false;
    while (!ended && !failed) {
        if (written == output.size()) {
            // A full buffer does not prove the data is too long, as the end marker or the gzip
            // trailer may still be unread. The spare byte settles it: the stream must end without
            // writing to it. A maxSize of 0 comes straight here.
            if (output.size() == maxSize) {
                // Full at the bound: only a stream that ends right here fits.
                std::uint8_t probe = 0;
                stream.next_in = const_cast<Bytef*>(data.data() + consumed);
                stream.avail_in = static_cast<uInt>(std::min(sliceSize, data.size() - consumed));
                stream.next_out = &probe;
                stream.avail_out = 1;
                const std::size_t before = stream.avail_in;
                const int result = inflate(&stream, Z_NO_FLUSH);
                consumed += before - stream.avail_in;
                ended = result == Z_STREAM_END && stream.avail_out == 1;
                failed = !ended;
                break;
            }
            output.resize(std::min(maxSize, std::max<std::size_t>(64, output.size() * 2)));
        }
        const std::size_t inSlice = std::min(sliceSize, data.size() - consumed);
        const std::size_t outSlice = std::min(sliceSize, output.size() - written);
        stream.next_in = const_cast<Bytef*>(data.data() + consumed);
        stream.avail_in = static_cast<uInt>(inSlice);
        stream.next_out = output.data() + written;
        stream.avail_out = static_cast<uInt>(outSlice);
        const int result = inflate(&stream, Z_NO_FLUSH);
        consumed += inSlice - stream.avail_in;
        written += outSlice - stream.avail_out;
        if (result == Z_STREAM_END) {
            ended = true;
        } else if (result == Z_BUF_ERROR) {
            // No progress possible: out of input before the end of the stream.
            failed = stream.avail_out != 0;
        } else if (result != Z_OK) {
            failed = true;
        } else if (consumed == data.size() && stream.avail_out != 0) {
            // All input taken, room left, and still not at the end: truncated.
            failed = true;
        }
    }
    inflateEnd(&stream);
    // Input left after the end of the stream also fails, and that includes a second gzip member.
    if (failed || !ended || consumed != data.size()) {
        return std::nullopt;
    }
    output.resize(written);
    return output;
}

} // namespace platform
