/*
 * Encodes one mixed input with each of the kit's five coders, damages the result 300 times per
 * coder and decodes it again. The trials take turns at changing a byte, cutting the end off and
 * inserting a byte.
 */
#include "account/Compression.hpp"

#include "CompressionTestData.hpp"

#include <gtest/gtest.h>

#include <exception>

namespace {

using namespace compression_test;

// Damaged encodings either fail with CompressionError or decode to output no
// larger than the decoders' bound; no other exception, no crash (the sanitizer
// build also catches reads out of bounds).
TEST(CorruptInputTest, DecodersSurviveRandomDamage)
{
    const struct {
        const char* name;
        Codec encode;
        Codec decode;
    } codecs[] = {
        {"RLE", &Compression::RLE, &Compression::RLEUncompress},
        {"Huffman", &Compression::HuffmanCompress, &Compression::HuffmanUncompress},
        {"LZ77", &Compression::LZ77, &Compression::LZ77Uncompress},
        {"Deflate", &Compression::Deflate, &Compression::Inflate},
        {"GZip", &Compression::GZipCompress, &Compression::GZipUncompress},
    };
    // The fixed seed makes a failing trial repeatable. All coders draw from this one generator, so
    // adding or reordering coders changes the damage the later ones get.
    std::mt19937 random(11);
    // Runs, repeated text and noise give each coder something to shorten and something it cannot.
    const Bytes input = Concat({Runs(600, 12), FromText("the quick brown fox, the quick brown fox"), RandomBytes(300, 13)});
    for (const auto& codec : codecs) {
        SCOPED_TRACE(codec.name);
        MemoryStream plain = Stream(input);
        const Bytes encoded = codec.encode(plain).ToArray();
        for (int trial = 0; trial < 300; ++trial) {
            Bytes damaged = encoded;
            switch (trial % 3) {
            // The mask is 1 to 255, never 0, so the byte really changes.
            case 0: damaged[random() % damaged.size()] ^= static_cast<std::uint8_t>(1 + random() % 255); break;
            // The new size is below the old one, so at least one byte goes, and possibly all of
            // them.
            case 1: damaged.resize(random() % damaged.size()); break;
            default: damaged.insert(damaged.begin() + static_cast<long>(random() % damaged.size()), static_cast<std::uint8_t>(random()));
            }
            MemoryStream stream = Stream(damaged);
            try {
                const MemoryStream decoded = codec.decode(stream);
                EXPECT_LE(decoded.Length(), Compression::maxDecodedSize) << "trial " << trial;
            } catch (const CompressionError&) {
                // Refused: the one other outcome allowed.
            } catch (const std::exception& e) {
                ADD_FAILURE() << "trial " << trial << " threw something other than CompressionError: " << e.what();
            } catch (...) {
                ADD_FAILURE() << "trial " << trial << " threw something other than CompressionError";
            }
        }
    }
}

} // namespace
