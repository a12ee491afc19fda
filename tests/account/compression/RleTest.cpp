/*
 * Pins the run-length format in both directions: fixed inputs against exact tokens, hand-made
 * tokens the encoder does not write, cut-off tokens, and round trips. A token is either a count
 * from 0 to 254 with the byte to repeat, or the marker 0xFF with a length and that many literal
 * bytes. Encode and Decode work on plain byte vectors, while the rewind test uses streams directly
 * because it needs to set their position.
 */
#include "account/Compression.hpp"

#include "CompressionTestData.hpp"

#include <gtest/gtest.h>

namespace {

using namespace compression_test;

Bytes Encode(const Bytes& input)
{
    return Coded(&Compression::RLE, input);
}

Bytes Decode(const Bytes& input)
{
    return Coded(&Compression::RLEUncompress, input);
}

TEST(RleTest, EncodesFixedInputsToKnownTokens)
{
    const Bytes alternating = [] {
        Bytes b;
        for (int i = 0; i < 255; ++i) b.push_back(static_cast<std::uint8_t>(i % 2));
        return b;
    }();
    const Bytes alternatingTokens = [&] {
        // 254 single bytes before the last: one full literal of 253, one of 1,
        // then the last byte in a token of its own.
        Bytes t{0xFF, 253};
        t.insert(t.end(), alternating.begin(), alternating.begin() + 253);
        t.insert(t.end(), {0xFF, 1, alternating[253], 0xFF, 1, alternating[254]});
        return t;
    }();
    struct Case {
        const char* name;
        Bytes input;
        Bytes tokens;
    };
    // The longest run is 254, since 0xFF in the count place marks a literal: 300 equal bytes
    // become 254 + 46 (0x2E). A last byte that joins no run gets a literal of its own, so 1 2 3 is
    // split into two literals and 255 equal bytes end in 0xFF, 1, 0x41. A data byte of 0xFF needs
    // no escape because it never stands in the count place.
    const Case cases[] = {
        {"300 equal bytes", Bytes(300, 0x41), {0xFE, 0x41, 0x2E, 0x41}},
        {"1 2 3", {1, 2, 3}, {0xFF, 2, 1, 2, 0xFF, 1, 3}},
        {"empty", {}, {0x00, 0xFF}},
        {"run of two", {7, 7}, {2, 7}},
        {"one byte", {5}, {0xFF, 1, 5}},
        {"run, singles, run", {1, 1, 1, 2, 3, 4, 4}, {3, 1, 0xFF, 2, 2, 3, 2, 4}},
        {"run then a last single", {9, 9, 5}, {2, 9, 0xFF, 1, 5}},
        {"255 equal bytes", Bytes(255, 0x41), {0xFE, 0x41, 0xFF, 1, 0x41}},
        {"254 equal bytes", Bytes(254, 0x41), {0xFE, 0x41}},
        {"bytes equal to the marker", {0xFF, 0xFF, 0xFF, 0x00}, {3, 0xFF, 0xFF, 1, 0x00}},
        {"255 alternating bytes", alternating, alternatingTokens},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Encode(c.input), c.tokens);
        EXPECT_EQ(Decode(c.tokens), c.input);
    }
}

TEST(RleTest, DecodesEveryTokenKindIncludingOnesTheEncoderNeverWrites)
{
    // Count 0 stands for nothing, count 1 is a run of one, a literal may carry 0 bytes.
    EXPECT_EQ(Decode({0, 9, 1, 4, 0xFF, 0, 3, 6, 0xFF, 2, 0xAA, 0xBB}), (Bytes{4, 6, 6, 6, 0xAA, 0xBB}));
    EXPECT_EQ(Decode({}), Bytes{});
}

TEST(RleTest, BothDirectionsRewindTheInput)
{
    MemoryStream in = Stream({1, 2, 2});
    // Puts the input at its end, so an encoder that read from the current position would find no
    // bytes.
    in.Seek(3);
    MemoryStream tokens = Compression::RLE(in);
    EXPECT_EQ(tokens.ToArray(), (Bytes{0xFF, 1, 1, 2, 2}));
    tokens.Seek(tokens.Length());
    EXPECT_EQ(Compression::RLEUncompress(tokens).ToArray(), (Bytes{1, 2, 2}));
}

TEST(RleTest, TruncatedTokensAreErrors)
{
    const Bytes truncated[] = {
        {3},                   // a run token cut after its count
        {2, 7, 4},
        {0xFF},                // a literal marker alone
        {0xFF, 3, 1, 2},       // a literal short of its bytes
        {0xFF, 253},
    };
    for (const Bytes& input : truncated) {
        EXPECT_THROW(Decode(input), CompressionError) << input.size();
    }
}

TEST(RleTest, RoundTripsRandomDataAndRunsOfSeveralSizes)
{
    ExpectRoundTrips(&Compression::RLE, &Compression::RLEUncompress, 1);
}

} // namespace
