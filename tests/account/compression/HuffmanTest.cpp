#include "account/Compression.hpp"

#include "CompressionTestData.hpp"

#include <gtest/gtest.h>

namespace {

using namespace compression_test;

Bytes Encode(const Bytes& input)
{
    return Coded(&Compression::HuffmanCompress, input);
}

Bytes Decode(const Bytes& input)
{
    return Coded(&Compression::HuffmanUncompress, input);
}

// N, then value and frequency per entry, little-endian.
Bytes Table(std::initializer_list<std::pair<std::uint8_t, std::uint32_t>> entries)
{
    Bytes t;
    const auto n = static_cast<std::uint32_t>(entries.size());
    for (int s = 0; s < 32; s += 8) t.push_back(static_cast<std::uint8_t>(n >> s));
    for (const auto& [value, frequency] : entries) {
        t.push_back(value);
        for (int s = 0; s < 32; s += 8) t.push_back(static_cast<std::uint8_t>(frequency >> s));
    }
    return t;
}

TEST(HuffmanTest, EncodesFixedInputsToKnownBits)
{
    struct Case {
        const char* input;
        Bytes encoded;
    };
    const Case cases[] = {
        // a:2 b:1 -> b is the least frequent, so the left child: b = 0, a = 1. Bits 1 1 0.
        {"aab", Concat({Table({{'a', 2}, {'b', 1}}), {0x03}})},
        // Table in first-occurrence order, not by value.
        {"bba", Concat({Table({{'b', 2}, {'a', 1}}), {0x03}})},
        // Ties keep table order: c left and b right under a node that pairs with a.
        // a = 0, b = 11, c = 10; bits 0 11 10 -> 0b01110.
        {"abc", Concat({Table({{'a', 1}, {'b', 1}, {'c', 1}}), {0x0E}})},
        // a = 0, b = 10, r = 111, c = 1101, d = 1100; 23 bits in three bytes, last one padded.
        {"abracadabra", Concat({Table({{'a', 5}, {'b', 2}, {'r', 2}, {'c', 1}, {'d', 1}}), {0xBA, 0x35, 0x3A}})},
        // One distinct byte: its code has no bits, the table alone carries the data.
        {"zzzz", Table({{'z', 4}})},
        {"", Table({})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Encode(FromText(c.input)), c.encoded);
        EXPECT_EQ(Decode(c.encoded), FromText(c.input));
    }
}

TEST(HuffmanTest, DecoderStopsAtTheTotalSoPaddingIsNotASymbol)
{
    // "abc" uses 5 bits; the 3 zero bits after them would read as "aaa".
    MemoryStream in = Stream(Concat({Table({{'a', 1}, {'b', 1}, {'c', 1}}), {0x0E}, {0x99, 0x98}}));
    EXPECT_EQ(Compression::HuffmanUncompress(in).ToArray(), FromText("abc"));
    // It reads from the current position and stops right after the last byte it used.
    EXPECT_EQ(in.Position(), in.Length() - 2);
}

TEST(HuffmanTest, DecodesFromTheCurrentPosition)
{
    const Bytes encoded = Encode(FromText("abracadabra"));
    MemoryStream in = Stream(Concat({{1, 2, 3}, encoded}));
    in.Seek(3);
    EXPECT_EQ(Compression::HuffmanUncompress(in).ToArray(), FromText("abracadabra"));
}

TEST(HuffmanTest, CompressionRewindsTheInput)
{
    MemoryStream in = Stream(FromText("aab"));
    in.Seek(2);
    EXPECT_EQ(Compression::HuffmanCompress(in).ToArray(), Encode(FromText("aab")));
}

TEST(HuffmanTest, TruncatedOrInconsistentInputIsAnError)
{
    const Bytes aab = Encode(FromText("aab"));
    struct Case {
        const char* name;
        Bytes input;
    };
    const Case cases[] = {
        {"empty", {}},
        {"size cut short", {2, 0}},
        {"negative size", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"more than 256 entries", {0x01, 0x01, 0, 0}},
        {"table cut short", Bytes(aab.begin(), aab.begin() + 8)},
        {"bits missing", Bytes(aab.begin(), aab.end() - 1)},
        {"byte listed twice", Concat({Table({{'a', 1}, {'a', 1}}), {0x00}})},
        {"zero frequency", Concat({Table({{'a', 1}, {'b', 0}}), {0x00}})},
        {"one byte claiming too much", Table({{'a', static_cast<std::uint32_t>(Compression::maxDecodedSize + 1)}})},
        {"total far beyond the bits", Concat({Table({{'a', 0xFFFFFFFF}, {'b', 0xFFFFFFFF}}), {0x00}})},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(Decode(c.input), CompressionError) << c.name;
    }
}

TEST(HuffmanTest, RoundTripsRandomDataAndRunsOfSeveralSizes)
{
    ExpectRoundTrips(&Compression::HuffmanCompress, &Compression::HuffmanUncompress, 3);
}

TEST(HuffmanTest, RoundTripsSkewedFrequenciesWithDeepCodes)
{
    // Fibonacci-like counts give a maximally unbalanced tree, codes far longer than 8 bits.
    Bytes input;
    std::uint32_t a = 1, b = 1;
    for (std::uint8_t value = 0; value < 24; ++value) {
        input.insert(input.end(), a, value);
        const std::uint32_t next = a + b;
        a = b;
        b = next;
    }
    EXPECT_EQ(Decode(Encode(input)), input);
}

TEST(HuffmanTest, FindValueGivesThePathFromStartToTheLeaf)
{
    Compression::Node root;
    root.leftPtr = std::make_unique<Compression::Node>();
    root.leftPtr->actualValue = true;
    root.leftPtr->value = 'x';
    root.rightPtr = std::make_unique<Compression::Node>();
    root.rightPtr->actualValue = true;
    root.rightPtr->value = 'y';

    bool found = false;
    auto path = Compression::FindValue(&root, 'y', found);
    EXPECT_TRUE(found);
    EXPECT_EQ(path, (std::vector<const Compression::Node*>{&root, root.rightPtr.get()}));

    path = Compression::FindValue(root.leftPtr.get(), 'x', found);
    EXPECT_TRUE(found);
    EXPECT_EQ(path.size(), 1u);

    path = Compression::FindValue(&root, 'z', found);
    EXPECT_FALSE(found);
    EXPECT_TRUE(path.empty());
}

} // namespace
