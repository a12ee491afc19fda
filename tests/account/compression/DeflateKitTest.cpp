/*
 * Checks the raw Deflate and GZip pairs of the compression kit: where each starts reading, which
 * leading bytes it writes, and which inputs it refuses. Deflate compresses the whole stream
 * wherever it stands, while the other three work from the current position.
 */
#include "account/Compression.hpp"

#include "CompressionTestData.hpp"

#include <gtest/gtest.h>

namespace {

using namespace compression_test;

const char* const saveText = R"({"$type":"InformationManager","_guid":"0f8fad5b-d9cb-469f-a165-70867728950e"})";

TEST(DeflateKitTest, DeflateRewindsAndInflateReadsFromThePosition)
{
    MemoryStream plain = Stream(FromText(saveText));
    // Left at the end on purpose: without the rewind there would be nothing to compress.
    plain.Seek(plain.Length());
    MemoryStream packed = Compression::Deflate(plain);
    EXPECT_EQ(packed.Position(), 0u);
    // Raw Deflate: no zlib header (0x78) and no gzip magic.
    ASSERT_FALSE(packed.Bytes().empty());
    EXPECT_NE(packed.Bytes()[0], 0x78);
    EXPECT_NE(packed.Bytes()[0], 0x1f);

    // The two extra bytes are not part of the data, so decoding succeeds only from position 2.
    MemoryStream prefixed = Stream(Concat({{0xAB, 0xCD}, packed.ToArray()}));
    prefixed.Seek(2);
    MemoryStream inflated = Compression::Inflate(prefixed);
    EXPECT_EQ(inflated.Position(), 0u);
    EXPECT_EQ(inflated.ToArray(), FromText(saveText));
}

TEST(DeflateKitTest, GZipWorksFromThePositionWithoutRewinding)
{
    MemoryStream plain = Stream(Concat({FromText("skip"), FromText(saveText)}));
    // Steps over the four bytes of "skip", which must then be missing from the unpacked text.
    plain.Seek(4);
    MemoryStream packed = Compression::GZipCompress(plain);
    EXPECT_EQ(packed.Position(), 0u);
    ASSERT_GE(packed.Length(), 2u);
    EXPECT_EQ(packed.Bytes()[0], 0x1f);
    EXPECT_EQ(packed.Bytes()[1], 0x8b);
    EXPECT_EQ(Compression::GZipUncompress(packed).ToArray(), FromText(saveText));
}

TEST(DeflateKitTest, RoundTripsRandomDataAndRunsOfSeveralSizes)
{
    ExpectRoundTrips(&Compression::Deflate, &Compression::Inflate, 7);
    ExpectRoundTrips(&Compression::GZipCompress, &Compression::GZipUncompress, 7);
}

TEST(DeflateKitTest, CorruptTruncatedOrOversizedInputIsAnError)
{
    MemoryStream in = Stream(FromText(saveText));
    const Bytes deflated = Compression::Deflate(in).ToArray();
    // GZipCompress does not rewind, so the stream that Deflate has just used must be put back
    // first.
    in.Seek(0);
    const Bytes gzipped = Compression::GZipCompress(in).ToArray();
    // One zero byte more than the decoders' bound, which packs into a far smaller input.
    const Bytes bomb = [] {
        MemoryStream zeros(Bytes(Compression::maxDecodedSize + 1, 0));
        return Compression::Deflate(zeros).ToArray();
    }();
    struct Case {
        const char* name;
        Bytes input;
        bool gzip;
    };
    // Inflate reads the lowest bits first: 0x07 is a final block of type 3, which Deflate
    // reserves. The gzip data fails the same way, as its first byte 0x1f also ends in 111.
    const Case cases[] = {
        {"empty raw", {}, false},
        {"empty gzip", {}, true},
        {"raw cut short", Bytes(deflated.begin(), deflated.end() - 1), false},
        {"gzip cut short", Bytes(gzipped.begin(), gzipped.end() - 1), true},
        {"gzip given to inflate", gzipped, false},
        {"raw given to gzip", deflated, true},
        {"reserved block type", {0x07}, false},
        {"inflates past the bound", bomb, false},
    };
    for (const Case& c : cases) {
        MemoryStream stream = Stream(c.input);
        if (c.gzip) {
            EXPECT_THROW(Compression::GZipUncompress(stream), CompressionError) << c.name;
        } else {
            EXPECT_THROW(Compression::Inflate(stream), CompressionError) << c.name;
        }
    }
}

} // namespace
