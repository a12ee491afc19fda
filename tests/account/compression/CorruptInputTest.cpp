#include "account/Compression.hpp"

#include "CompressionTestData.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace compression_test;

// Damaged encodings either decode to something or fail with CompressionError;
// nothing else (the sanitizer build catches reads out of bounds).
TEST(CorruptInputTest, DecodersSurviveRandomDamage)
{
    const std::pair<Codec, Codec> codecs[] = {
        {&Compression::RLE, &Compression::RLEUncompress},
        {&Compression::HuffmanCompress, &Compression::HuffmanUncompress},
        {&Compression::LZ77, &Compression::LZ77Uncompress},
        {&Compression::Deflate, &Compression::Inflate},
        {&Compression::GZipCompress, &Compression::GZipUncompress},
    };
    std::mt19937 random(11);
    const Bytes input = Concat({Runs(600, 12), FromText("the quick brown fox, the quick brown fox"), RandomBytes(300, 13)});
    for (const auto& [encode, decode] : codecs) {
        MemoryStream plain = Stream(input);
        const Bytes encoded = encode(plain).ToArray();
        for (int trial = 0; trial < 300; ++trial) {
            Bytes damaged = encoded;
            switch (trial % 3) {
            case 0: damaged[random() % damaged.size()] ^= static_cast<std::uint8_t>(1 + random() % 255); break;
            case 1: damaged.resize(random() % damaged.size()); break;
            default: damaged.insert(damaged.begin() + static_cast<long>(random() % damaged.size()), static_cast<std::uint8_t>(random()));
            }
            MemoryStream stream = Stream(damaged);
            try {
                decode(stream);
            } catch (const CompressionError&) {
            }
        }
    }
}

} // namespace
