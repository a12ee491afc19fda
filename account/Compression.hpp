#pragma once
// Byte-stream codecs: raw Deflate and gzip (zlib), and the kit's own
// run-length, Huffman and LZ77 coders. Every operation returns a new stream
// positioned at its start. Decoders throw CompressionError on bad input.

#include "account/CompressionError.hpp"
#include "account/MemoryStream.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tallowick::Wrenfall {

class Compression {
public:
    // A Huffman tree node; leaves carry the byte they stand for.
    struct Node {
        std::uint8_t value = 0;
        std::uint32_t frequency = 0;
        bool actualValue = false;
        std::unique_ptr<Node> leftPtr;
        std::unique_ptr<Node> rightPtr;
    };

    // An LZ77 candidate: start in the window and length.
    struct match {
        std::int16_t index = 0;
        std::int16_t length = 0;
    };

    // Largest output any decoder produces; Deflate, gzip and a one-symbol
    // Huffman table could otherwise claim any amount from a few bytes.
    static constexpr std::size_t maxDecodedSize = std::size_t{64} << 20;

    static constexpr std::size_t lz77WindowSize = 4096;
    static constexpr std::size_t lz77LookAhead = 20;

    // Raw Deflate of the whole stream (rewinds it first), zlib's default level.
    static MemoryStream Deflate(MemoryStream& fileIn);
    // Inflates raw Deflate from the current position to the end.
    static MemoryStream Inflate(MemoryStream& fileIn);

    // gzip of the bytes from the current position; no rewind.
    static MemoryStream GZipCompress(MemoryStream& fileIn);
    static MemoryStream GZipUncompress(MemoryStream& fileIn);

    // Both rewind to position 0.
    static MemoryStream RLE(MemoryStream& fileIn);
    static MemoryStream RLEUncompress(MemoryStream& fileIn);

    // Compression rewinds to position 0; decompression reads from the current
    // position and stops after the table's total of symbols, leaving the
    // stream just past the last byte it used.
    static MemoryStream HuffmanCompress(MemoryStream& fileIn);
    static MemoryStream HuffmanUncompress(MemoryStream& fileIn);

    // Both work from the current position to the end.
    static MemoryStream LZ77(MemoryStream& fileIn);
    static MemoryStream LZ77Uncompress(MemoryStream& fileIn);

    // The nodes from start down to the leaf for value, or nothing (found false).
    static std::vector<const Node*> FindValue(const Node* start, std::uint8_t value, bool& found);
};

} // namespace Tallowick::Wrenfall
