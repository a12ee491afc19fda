/*
 * Drives one byte stream through a fixed sequence in which Read, Write, ReadByte, ReadToEnd and
 * Seek all work from the same position, so each expectation depends on the calls before it.
 */
#include "account/MemoryStream.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Tallowick::Wrenfall::MemoryStream;
using Bytes = std::vector<std::uint8_t>;

TEST(MemoryStreamTest, ReadsAndWritesAtThePosition)
{
    MemoryStream stream(Bytes{1, 2, 3, 4});
    std::uint8_t two[2];
    EXPECT_EQ(stream.Read(two), 2u);
    EXPECT_EQ(two[1], 2);
    // Writing overwrites from the position and grows past the end.
    stream.Write(Bytes{9, 9, 9});
    EXPECT_EQ(stream.ToArray(), (Bytes{1, 2, 9, 9, 9}));
    EXPECT_EQ(stream.Position(), 5u);
    EXPECT_EQ(stream.ReadByte(), -1);
    EXPECT_EQ(stream.Read(two), 0u);

    stream.Seek(3);
    EXPECT_EQ(stream.ReadToEnd(), (Bytes{9, 9}));
    EXPECT_EQ(stream.Remaining(), 0u);
    // Seeking to the length, 5, is allowed; one past it throws.
    EXPECT_NO_THROW(stream.Seek(5));
    EXPECT_THROW(stream.Seek(6), std::out_of_range);
}

} // namespace
