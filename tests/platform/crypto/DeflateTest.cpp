/*
 * Checks Deflate compression in its raw and gzip forms: round trips, the exact bytes of a tiny
 * stream, the output bound, damaged input and the compression levels. Sample supplies repeatable
 * data, Compress packs it, and Decompress unpacks it under a limit on the output size. Data that
 * is corrupt, incomplete, followed by extra bytes or larger than the limit gives std::nullopt,
 * whereas a level out of range makes Compress throw std::invalid_argument.
 */
#include "platform/crypto/Deflate.hpp"

#include "HexBytes.hpp"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace {

using platform::Deflate;
using crypto_test::FromHex;
using crypto_test::FromText;

// Even positions cycle through the eight letters and odd ones take the low byte of the generator:
// position 2 holds 'r', and position 16 is back at 'w' because 16 / 2 % 8 is 0. The fixed seed
// gives the same bytes on each run, since the standard defines the sequence of std::mt19937.
std::vector<std::uint8_t> Sample(std::size_t size)
{
    std::mt19937 random(7);
    std::vector<std::uint8_t> data(size);
    for (std::size_t i = 0; i < size; ++i) {
        // Half text-like, half noise, so both stored and coded blocks occur.
        data[i] = i % 2 == 0 ? static_cast<std::uint8_t>("wrenfall"[i / 2 % 8]) : static_cast<std::uint8_t>(random());
    }
    return data;
}

TEST(DeflateTest, RoundTripsBothFormatsAtSeveralSizes)
{
    for (Deflate::Format format : {Deflate::Format::Raw, Deflate::Format::Gzip}) {
        for (std::size_t size : {0u, 1u, 1000u, 300000u}) {
            SCOPED_TRACE(size);
            const auto data = Sample(size);
            const auto packed = Deflate::Compress(data, format);
            // The bound is the exact size of the data, so output that just fills it must be
            // accepted, even 0 bytes for empty data.
            EXPECT_EQ(Deflate::Decompress(packed, size, format), data);
        }
    }
}

TEST(DeflateTest, RawHasNoWrapperAndGzipHasItsMagic)
{
    // Raw Deflate of "a" at the default level: one fixed-Huffman block.
    EXPECT_EQ(Deflate::Compress(FromText("a")), FromHex("4b0400"));
    const auto gzip = Deflate::Compress(FromText("a"), Deflate::Format::Gzip);
    // A gzip stream has at least a 10-byte header and an 8-byte trailer. The check is fatal
    // because the next lines index into the result.
    ASSERT_GE(gzip.size(), 18u);
    EXPECT_EQ(gzip[0], 0x1f);
    EXPECT_EQ(gzip[1], 0x8b);
    // Each format refuses the other.
    EXPECT_EQ(Deflate::Decompress(gzip, 100, Deflate::Format::Raw), std::nullopt);
    EXPECT_EQ(Deflate::Decompress(FromHex("4b0400"), 100, Deflate::Format::Gzip), std::nullopt);
}

TEST(DeflateTest, RefusesOutputPastTheBound)
{
    const std::vector<std::uint8_t> zeros(100000, 0);
    for (Deflate::Format format : {Deflate::Format::Raw, Deflate::Format::Gzip}) {
        const auto packed = Deflate::Compress(zeros, format);
        EXPECT_EQ(Deflate::Decompress(packed, zeros.size(), format), zeros);
        // One byte too little must fail as a whole and not return a shortened result.
        EXPECT_EQ(Deflate::Decompress(packed, zeros.size() - 1, format), std::nullopt);
        EXPECT_EQ(Deflate::Decompress(packed, 0, format), std::nullopt);
    }
    // Empty data under a bound of 0 is a success with an empty vector, which differs from
    // std::nullopt.
    EXPECT_EQ(Deflate::Decompress(Deflate::Compress({}), 0), std::vector<std::uint8_t>{});
}

TEST(DeflateTest, RejectsCorruptTruncatedOrTrailingInput)
{
    const auto data = Sample(5000);
    for (Deflate::Format format : {Deflate::Format::Raw, Deflate::Format::Gzip}) {
        const auto packed = Deflate::Compress(data, format);
        SCOPED_TRACE(format == Deflate::Format::Raw ? "raw" : "gzip");

        EXPECT_EQ(Deflate::Decompress({}, 100000, format), std::nullopt);
        auto truncated = packed;
        truncated.resize(packed.size() / 2);
        EXPECT_EQ(Deflate::Decompress(truncated, 100000, format), std::nullopt);
        truncated = packed;
        // In gzip the lost byte belongs to the trailer, so the failure shows only after the
        // content has been unpacked.
        truncated.pop_back();
        EXPECT_EQ(Deflate::Decompress(truncated, 100000, format), std::nullopt);

        auto trailing = packed;
        trailing.push_back(0);
        EXPECT_EQ(Deflate::Decompress(trailing, 100000, format), std::nullopt);
    }
    // A reserved block type (binary 11) is a data error.
    EXPECT_EQ(Deflate::Decompress(FromHex("07"), 100), std::nullopt);
    // gzip's CRC guards the content.
    auto gzip = Deflate::Compress(data, Deflate::Format::Gzip);
    // The trailer is four bytes of CRC-32 and then four of length, so size - 6 is the third CRC
    // byte and the compressed data stays intact.
    gzip[gzip.size() - 6] ^= 0xFF;
    EXPECT_EQ(Deflate::Decompress(gzip, 100000, Deflate::Format::Gzip), std::nullopt);
}

TEST(DeflateTest, LevelsChangeSizeNotContent)
{
    const auto data = Sample(20000);
    const auto stored = Deflate::Compress(data, Deflate::Format::Raw, 0);
    const auto best = Deflate::Compress(data, Deflate::Format::Raw, 9);
    // Level 0 stores the bytes as they are and adds block headers, so the result outgrows its
    // input. At level 9 the repeating letters save more than the noise costs.
    EXPECT_GT(stored.size(), data.size());
    EXPECT_LT(best.size(), data.size());
    EXPECT_EQ(Deflate::Decompress(stored, data.size()), data);
    EXPECT_EQ(Deflate::Decompress(best, data.size()), data);
    EXPECT_THROW(Deflate::Compress(data, Deflate::Format::Raw, 10), std::invalid_argument);
    EXPECT_THROW(Deflate::Compress(data, Deflate::Format::Raw, -2), std::invalid_argument);
}

} // namespace
