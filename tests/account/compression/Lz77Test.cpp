/*
 * Checks the LZ77 coder against exact tokens, then its decoder against damaged ones. A token
 * starts with an index and a length, both 16-bit little-endian; if both are zero, up to three raw
 * bytes follow, otherwise it copies that many bytes from the window of the last 4096 decoded
 * bytes. The index counts from the window's oldest byte, so the same index means a different place
 * as the output grows.
 */
#include "account/Compression.hpp"

#include "CompressionTestData.hpp"

#include <gtest/gtest.h>

namespace {

using namespace compression_test;

Bytes Encode(const Bytes& input)
{
    return Coded(&Compression::LZ77, input);
}

Bytes Decode(const Bytes& input)
{
    return Coded(&Compression::LZ77Uncompress, input);
}

// The token does not say how many bytes follow: it is three, or fewer when the data ends, so a
// short literal is valid only as the last token.
Bytes Literal(std::string_view bytes)
{
    return Concat({{0, 0, 0, 0}, FromText(bytes)});
}

// Takes signed values so that tests can build invalid tokens; going through uint16_t turns -1 into
// FF FF.
Bytes Copy(std::int16_t index, std::int16_t length)
{
    return {static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(static_cast<std::uint16_t>(index) >> 8),
            static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(static_cast<std::uint16_t>(length) >> 8)};
}

TEST(Lz77Test, EncodesFixedInputsToKnownTokens)
{
    struct Case {
        const char* name;
        std::string input;
        Bytes tokens;
    };
    // In the long repeat, two literals give a window of 6, so the copies are 6, then 12, then 20
    // of the 24 available. That makes 44 of 46 bytes, and the last two are too few for a copy.
    const Case cases[] = {
        {"nothing repeated", "0123456789", Concat({Literal("012"), Literal("345"), Literal("678"), Literal("9")})},
        // A window of exactly three bytes offers no start.
        {"abc four times", "abcabcabcabc", Concat({Literal("abc"), Literal("abc"), Copy(0, 6)})},
        {"ten equal bytes", "xxxxxxxxxx", Concat({Literal("xxx"), Literal("xxx"), Copy(0, 4)})},
        // The longer of two matches wins even when it starts later.
        {"longer later match", "abcXabcdYabcd",
         Concat({Literal("abc"), Literal("Xab"), Literal("cdY"), Copy(4, 4)})},
        // Equally long matches: the earliest.
        {"earliest of equal matches", "abcdabcdXabcd",
         Concat({Literal("abc"), Literal("dab"), Literal("cdX"), Copy(0, 4)})},
        // A match grows to the window's end, then the look-ahead caps it at 20.
        {"long repeat", std::string(46, 'q'),
         Concat({Literal("qqq"), Literal("qqq"), Copy(0, 6), Copy(0, 12), Copy(0, 20), Literal("qq")})},
        {"two bytes", "hi", Literal("hi")},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Encode(FromText(c.input)), c.tokens);
        EXPECT_EQ(Decode(c.tokens), FromText(c.input));
    }
}

TEST(Lz77Test, WorksFromTheCurrentPosition)
{
    MemoryStream in = Stream(FromText("##abcabcabcabc"));
    in.Seek(2);
    const Bytes tokens = Compression::LZ77(in).ToArray();
    EXPECT_EQ(tokens, Concat({Literal("abc"), Literal("abc"), Copy(0, 6)}));

    // The leading 0xEE would be taken as part of the first header if decoding started at 0.
    MemoryStream packed = Stream(Concat({{0xEE}, tokens}));
    packed.Seek(1);
    EXPECT_EQ(Compression::LZ77Uncompress(packed).ToArray(), FromText("abcabcabcabc"));
}

TEST(Lz77Test, DecoderWindowIsTheLast4096Bytes)
{
    // 1366 literals of three bytes: 4098 bytes, so the window starts at byte 2.
    Bytes tokens;
    Bytes expected;
    for (int i = 0; i < 1366; ++i) {
        // The bytes follow from i, so neighbouring groups differ and a window that starts one byte
        // off yields a wrong copy.
        const Bytes three{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), static_cast<std::uint8_t>(i * 7)};
        tokens.insert(tokens.end(), {0, 0, 0, 0});
        tokens.insert(tokens.end(), three.begin(), three.end());
        expected.insert(expected.end(), three.begin(), three.end());
    }
    // Index 0 is byte 4098 - 4096 = 2 of the output, so the copy must give bytes 2 to 4.
    const Bytes copy(expected.begin() + 2, expected.begin() + 5);
    expected.insert(expected.end(), copy.begin(), copy.end());
    EXPECT_EQ(Decode(Concat({tokens, Copy(0, 3)})), expected);

    // Index 4095 is the newest byte; 4096 is past the window.
    EXPECT_NO_THROW(Decode(Concat({tokens, Copy(4095, 1)})));
    EXPECT_THROW(Decode(Concat({tokens, Copy(4096, 1)})), CompressionError);
}

// Starting at b, the copy takes b and c, then goes on into the b, c and b it has just appended.
TEST(Lz77Test, OverlappingCopyRepeatsTheBytesItAppends)
{
    // The encoder never writes one, but the decoding steps define it.
    EXPECT_EQ(Decode(Concat({Literal("abc"), Copy(1, 5)})), FromText("abcbcbcb"));
}

TEST(Lz77Test, TruncatedOrOutOfWindowInputIsAnError)
{
    struct Case {
        const char* name;
        Bytes input;
    };
    // After the literal abc the window has indexes 0 to 2, so 3 is already outside. A zero length
    // is refused with index 1, because only zero in both fields marks a literal.
    const Case cases[] = {
        {"header cut short", {0, 0, 0}},
        {"copy header cut short", Concat({Literal("abc"), {0, 0, 3}})},
        {"literal without bytes", {0, 0, 0, 0}},
        {"copy from an empty window", Copy(0, 3)},
        {"copy past the window", Concat({Literal("abc"), Copy(3, 1)})},
        {"negative index", Concat({Literal("abc"), Copy(-1, 3)})},
        {"negative length", Concat({Literal("abc"), Copy(0, -1)})},
        {"zero length", Concat({Literal("abc"), Copy(1, 0)})},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(Decode(c.input), CompressionError) << c.name;
    }
}

TEST(Lz77Test, RoundTripsRandomDataAndRunsOfSeveralSizes)
{
    ExpectRoundTrips(&Compression::LZ77, &Compression::LZ77Uncompress, 5);
}

TEST(Lz77Test, EveryCopyTokenStaysInsideItsWindowAndLimits)
{
    // Text with repeats near and far (beyond 4096 bytes), checked token by token.
    std::string text;
    // The ids repeat after 1000 records, at least 9000 bytes back and so out of the window's
    // reach; the text around each id repeats close by.
    for (int i = 0; i < 3000; ++i) text += "{\"id\":" + std::to_string(i * 7919 % 1000) + "},";
    const Bytes input = FromText(text);
    const Bytes tokens = Encode(input);
    std::size_t decoded = 0;
    for (std::size_t at = 0; at < tokens.size();) {
        const auto index = static_cast<std::int16_t>(tokens[at] | tokens[at + 1] << 8);
        const auto length = static_cast<std::int16_t>(tokens[at + 2] | tokens[at + 3] << 8);
        at += 4;
        if (index == 0 && length == 0) {
            // Works out the literal's size from the input still left, as the token does not store
            // it.
            const std::size_t count = std::min<std::size_t>(3, input.size() - decoded);
            at += count;
            decoded += count;
            continue;
        }
        const std::size_t window = std::min<std::size_t>(decoded, 4096);
        ASSERT_GE(length, 3);
        ASSERT_LE(length, 20);
        // The encoder's copies end inside the window, so they never overlap their own output. This
        // also proves the window is at least 3 before the next line subtracts 3 from an unsigned
        // value.
        ASSERT_LE(static_cast<std::size_t>(index) + static_cast<std::size_t>(length), window);
        // A start needs more than three bytes up to the window's end: a window of 6 allows indexes
        // 0 to 2.
        ASSERT_LT(static_cast<std::size_t>(index), window - 3);
        decoded += static_cast<std::size_t>(length);
    }
    // The token lengths must add up to the input exactly, with nothing lost or counted twice.
    EXPECT_EQ(decoded, input.size());
    EXPECT_LT(tokens.size(), input.size());
    EXPECT_EQ(Decode(tokens), input);
}

} // namespace
