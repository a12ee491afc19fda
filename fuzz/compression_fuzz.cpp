// The compression kit's decoders on arbitrary bytes. The first byte picks the
// decoder; the rest is its input. A decoder either fails with
// CompressionError or gives bytes that its own encoder packs into something
// that decodes to them again.

#include "account/Compression.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace Tallowick::Wrenfall;

namespace {

using Codec = MemoryStream (*)(MemoryStream&);

struct Coder {
    Codec encode;
    Codec decode;
};

constexpr Coder coders[] = {
    {&Compression::RLE, &Compression::RLEUncompress},
    {&Compression::HuffmanCompress, &Compression::HuffmanUncompress},
    {&Compression::LZ77, &Compression::LZ77Uncompress},
    {&Compression::Deflate, &Compression::Inflate},
    {&Compression::GZipCompress, &Compression::GZipUncompress},
};

// Re-encoding a decoder's largest outputs (a Huffman table alone can claim
// the full limit) would only slow the search down.
constexpr std::size_t roundTripLimit = std::size_t{1} << 20;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const Coder& coder = coders[data[0] % std::size(coders)];
    MemoryStream input(std::vector<uint8_t>(data + 1, data + size));
    std::vector<uint8_t> decoded;
    try {
        decoded = coder.decode(input).ToArray();
    } catch (const CompressionError&) {
        return 0;
    }
    if (decoded.size() > Compression::maxDecodedSize) {
        __builtin_trap();
    }
    if (decoded.size() > roundTripLimit) {
        return 0;
    }
    MemoryStream plain(decoded);
    MemoryStream packed = coder.encode(plain);
    if (coder.decode(packed).ToArray() != decoded) {
        __builtin_trap();
    }
    return 0;
}
